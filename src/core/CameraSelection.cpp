/*
 * Carries out the main window's camera choice on a CameraSelectionView and the ProgramState. A
 * series click refills the model list. A model click stores the model's id as "camtype", sets
 * CameraType and fills that type's definition. Handlers map the shown item text back to catalogue
 * entries, so item texts must equal the catalogue's exactly.
 */
#include "core/CameraSelection.h"

#include "core/CameraCatalogue.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

// An index of -1 or past the end gives an empty text, which no lookup matches.
std::string ItemText(const std::vector<ComboItem>& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    return items[static_cast<size_t>(index)].text;
}

void AddSeries(CameraSelectionView& view) {
    for (const CameraSeries& s : CameraSeriesList()) view.SeriesItems.push_back({s.text, s.logo});
}

// series must be a valid index into CameraSeriesList; callers pass only a found series or a
// model's own. Every model item shows its series' logo.
void AddModelsOf(CameraSelectionView& view, int series) {
    const int16_t logo = CameraSeriesList()[static_cast<size_t>(series)].logo;
    for (const CameraModel& m : CameraCatalogue())
        if (m.series == series) view.ModelItems.push_back({m.text, logo});
}

void DisableModuleButtons(CameraSelectionView& view) {
    view.GripEnabled = false;
    view.HarmonizeEnabled = false;
    view.Focus = FocusTarget::BtnQuit;
}

}  // namespace

std::string CameraSelectionView::SelectedSeriesText() const { return ItemText(SeriesItems, SeriesIndex); }
std::string CameraSelectionView::SelectedModelText() const { return ItemText(ModelItems, ModelIndex); }

void SeriesClick(CameraSelectionView& view, const ProgramState& state) {
    const int series = FindSeriesByText(view.SelectedSeriesText());
    if (series < 0) return;
    view.ModelItems.clear();
    view.ModelIndex = -1;
    // With "de" the list becomes the German placeholder at index 0 followed by the series' models,
    // and index 0 is selected.
    const std::string_view placeholder = ModelPlaceholder(state.LanguageCode);
    if (!placeholder.empty()) view.ModelItems.push_back({std::string(placeholder), 0});
    AddModelsOf(view, series);
    // Without a language there is no placeholder, and nothing is selected for the user.
    if (!placeholder.empty()) view.ModelIndex = 0;
    view.ModelComboEnabled = true;
    view.LblCamTypeEnabled = true;
    view.GripEnabled = false;
    view.HarmonizeEnabled = false;
}

void ModelChange(CameraSelectionView& view) { view.Focus = FocusTarget::BtnQuit; }

void ModelClick(CameraSelectionView& view, ProgramState& state) {
    const std::string text = view.SelectedModelText();
    if (const CameraModel* model = FindModelByText(text)) {
        state.CameraId = model->cameraId;
        state.WriteIni(settings::kConfig, settings::kCamType, state.CameraId);
        view.GripEnabled = true;
        view.HarmonizeEnabled = true;
        view.Focus = FocusTarget::BtnGripModul;
        state.CameraType = model->cameraType;
        state.SetCameraVariables(state.CameraType);
    } else if (text == kModelPlaceholderDe || text == kModelPlaceholderUk) {
        DisableModuleButtons(view);
    }
}

void FillCameraTypeList(CameraSelectionView& view, std::string_view keyword) {
    const int series = FindSeriesByKeyword(keyword);
    // Appends without clearing, so the caller starts from an empty model list. An unknown keyword
    // adds nothing.
    if (series >= 0) AddModelsOf(view, series);
}

void RestoreCameraSelection(CameraSelectionView& view, ProgramState& state) {
    // With no stored camera, the series placeholder takes index 0 and pushes every series one
    // place down. The model list holds only the choose-series hint, with nothing selected. An
    // unknown language leaves both lists empty.
    if (state.CameraId == kIniUnknown) {
        const std::string_view seriesPlaceholder = SeriesPlaceholder(state.LanguageCode);
        if (seriesPlaceholder.empty()) return;
        view.SeriesItems.push_back({std::string(seriesPlaceholder), 0});
        AddSeries(view);
        view.SeriesIndex = 0;
        view.ModelItems.push_back({std::string(ChooseSeriesFirstPlaceholder(state.LanguageCode)), 0});
        return;
    }
    view.ModelComboEnabled = true;
    view.LblCamTypeEnabled = true;
    // Here the series list has no placeholder, so a model's series number is also its item index,
    // e.g. series 2 selects item 2.
    AddSeries(view);
    const CameraModel* model = FindModelById(state.CameraId);
    if (!model) return;
    const CameraSeries& series = CameraSeriesList()[static_cast<size_t>(model->series)];
    FillCameraTypeList(view, series.keyword);
    view.SeriesIndex = model->series;
    for (size_t i = 0; i < view.ModelItems.size(); ++i)
        if (view.ModelItems[i].text == model->text) view.ModelIndex = static_cast<int>(i);
    view.GripEnabled = true;
    view.HarmonizeEnabled = true;
    state.CameraType = model->cameraType;
    state.SetCameraVariables(state.CameraType);
}

void EnglishChosen(CameraSelectionView& view, ProgramState& state) {
    // A CameraType below 1 means no model has been chosen; record 0 stays empty.
    if (state.CameraType < 1) return;
    if (view.SelectedModelText() == kModelPlaceholderDe) {
        DisableModuleButtons(view);
        return;
    }
    state.SetCameraVariables(state.CameraType);
}

}  // namespace lumeno
