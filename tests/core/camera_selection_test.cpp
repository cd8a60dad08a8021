/*
 * Drives the camera selection handlers against a CameraSelectionView and the ProgramState of a
 * TestProgramState. RestoreCameraSelection builds the series list and, for a known stored id,
 * selects its series and model. SeriesClick fills the model list of the chosen series, and
 * ModelClick records the camera, stores its id under "camtype" and fills the definitions.
 * ModelChange and EnglishChosen handle typing in the model list and a switch to English. The tests
 * check list texts, indices, enabled buttons, focus, the camera type, stored settings and whether
 * definitions were filled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CameraCatalogue.h"
#include "core/CameraSelection.h"
#include "core/ProgramState.h"
#include "support/TestProgramState.h"

namespace lumeno {
namespace {

using test::TestProgramState;

// SetCameraVariables fills every header part; a filled header of record 1 shows it ran.
bool DefinitionsFilled(const ProgramState& state) { return !state.Def(1).ShortName.empty(); }

// Keeps only the texts of the combo items and drops their images.
std::vector<std::string> Texts(const std::vector<ComboItem>& items) {
    std::vector<std::string> out;
    for (const ComboItem& i : items) out.push_back(i.text);
    return out;
}

// The six series texts in catalogue order, without a placeholder; each text begins with two
// spaces.
const std::vector<std::string> kSixSeries = {"  Casio EXILIM Pro",     "  Casio EXILIM Zoom",
                                             "  Casio EXILIM Hi-Zoom", "  Casio EXILIM High-Speed",
                                             "  Casio EXILIM Card",    "  Casio QV-R..."};

// Without a stored id, only the language decides the placeholders. German and English put one
// placeholder before the series and one alone in the model list, while any other code leaves both
// lists empty. No camera is chosen in any case.
TEST(RestoreCameraSelection, WithoutStoredCameraShowsPlaceholdersOfTheLanguage) {
    const struct {
        const char* language;
        const char* seriesPlaceholder;  // nullptr: both lists stay empty
        const char* modelPlaceholder;
    } cases[] = {
        {"de", "Bitte Kameraserie auswählen...", "Erst oben Kameraserie auswählen!"},
        {"uk", "Please select camera series...", "First choose series above!"},
        {"unknown", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TestProgramState program;
        ProgramState& state = program.state;
        state.LanguageCode = c.language;
        CameraSelectionView view;
        RestoreCameraSelection(view, state);
        if (c.seriesPlaceholder) {
            std::vector<std::string> series = {c.seriesPlaceholder};
            series.insert(series.end(), kSixSeries.begin(), kSixSeries.end());
            EXPECT_EQ(Texts(view.SeriesItems), series);
            EXPECT_EQ(view.SeriesItems[0].image, 0);
            EXPECT_EQ(view.SeriesIndex, 0);
            EXPECT_EQ(Texts(view.ModelItems), std::vector<std::string>{c.modelPlaceholder});
        } else {
            EXPECT_TRUE(view.SeriesItems.empty());
            EXPECT_TRUE(view.ModelItems.empty());
            EXPECT_EQ(view.SeriesIndex, -1);
        }
        EXPECT_EQ(view.ModelIndex, -1);
        EXPECT_FALSE(view.LblCamTypeEnabled);
        EXPECT_FALSE(view.GripEnabled);
        EXPECT_FALSE(view.HarmonizeEnabled);
        EXPECT_EQ(state.CameraType, 0);
        EXPECT_FALSE(DefinitionsFilled(state));
    }
}

// A known stored id selects its camera in any language, even an unknown one. The series list then
// has no placeholder, so SeriesIndex counts from the first real series: Zoom is 1, and "Z750" is
// model 21 of its 28, type code 15.
TEST(RestoreCameraSelection, StoredCameraIsSelectedAndFilledWhateverTheLanguage) {
    const struct {
        const char* id;
        const char* language;
        int seriesIndex;
        size_t models;
        int modelIndex;
        int cameraType;
    } cases[] = {
        {"Z750", "de", 1, 28, 21, 15}, {"Z750", "uk", 1, 28, 21, 15},      {"Z750", "unknown", 1, 28, 21, 15},
        {"H10", "de", 2, 3, 2, 44},    {"EX ZR1000", "uk", 3, 14, 13, 54}, {"QV-R62", "de", 5, 5, 4, 11},
        {"EX P600", "de", 0, 3, 1, 1}, {"S770", "uk", 4, 5, 4, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "/" + c.language);
        TestProgramState program;
        ProgramState& state = program.state;
        state.LanguageCode = c.language;
        state.CameraId = c.id;
        CameraSelectionView view;
        RestoreCameraSelection(view, state);
        EXPECT_EQ(Texts(view.SeriesItems), kSixSeries);
        EXPECT_EQ(view.SeriesIndex, c.seriesIndex);
        ASSERT_EQ(view.ModelItems.size(), c.models);
        EXPECT_EQ(view.ModelIndex, c.modelIndex);
        EXPECT_EQ(FindModelByText(view.SelectedModelText())->cameraId, std::string(c.id));
        EXPECT_EQ(view.ModelItems[0].image, CameraSeriesList()[c.seriesIndex].logo);
        EXPECT_TRUE(view.ModelComboEnabled);
        EXPECT_TRUE(view.LblCamTypeEnabled);
        EXPECT_TRUE(view.GripEnabled);
        EXPECT_TRUE(view.HarmonizeEnabled);
        EXPECT_EQ(state.CameraType, c.cameraType);
        EXPECT_TRUE(DefinitionsFilled(state));
        // Restoring must not write the stored id back to the settings.
        EXPECT_EQ(program.SettingsText(), "") << "a restore stores nothing";
    }
}

// Stored ids must match exactly, so a changed case, hyphen or spacing, or an empty id, selects
// nothing. The series list still shows without a placeholder and with no index, and the model list
// is empty but stays enabled.
TEST(RestoreCameraSelection, UnknownStoredIdSelectsNothing) {
    for (const char* id : {"z750", "EX-P600", "Z 750", ""}) {
        SCOPED_TRACE(id);
        TestProgramState program;
        ProgramState& state = program.state;
        state.LanguageCode = "de";
        state.CameraId = id;
        CameraSelectionView view;
        RestoreCameraSelection(view, state);
        EXPECT_EQ(Texts(view.SeriesItems), kSixSeries);
        EXPECT_EQ(view.SeriesIndex, -1);
        EXPECT_TRUE(view.ModelItems.empty());
        EXPECT_TRUE(view.ModelComboEnabled);
        EXPECT_FALSE(view.GripEnabled);
        EXPECT_EQ(state.CameraType, 0);
        EXPECT_FALSE(DefinitionsFilled(state));
    }
}

// Here the series list is a dummy entry plus the six series, so index 2 is Zoom. German and
// English put their placeholder at model 0 and select it; any other language lists only the models
// and selects none. The click must keep the current camera (type 7), fill no definitions, and turn
// both buttons off until a model is chosen.
TEST(SeriesClick, FillsThePlaceholderAndTheSeriesModels) {
    const struct {
        const char* language;
        const char* placeholder;  // nullptr: models only, nothing selected
    } cases[] = {{"de", "  Bitte Kameratyp wählen..."}, {"uk", "  Please select camera type..."}, {"unknown", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TestProgramState program;
        ProgramState& state = program.state;
        state.LanguageCode = c.language;
        state.CameraType = 7;  // an earlier model stays current
        CameraSelectionView view;
        view.SeriesItems = {{"x", 0}};
        for (const CameraSeries& s : CameraSeriesList()) view.SeriesItems.push_back({s.text, s.logo});
        view.SeriesIndex = 2;  // "  Casio EXILIM Zoom"
        view.GripEnabled = view.HarmonizeEnabled = true;
        SeriesClick(view, state);
        const size_t offset = c.placeholder ? 1 : 0;
        ASSERT_EQ(view.ModelItems.size(), 28 + offset);
        if (c.placeholder) {
            EXPECT_EQ(view.ModelItems[0], (ComboItem{c.placeholder, 0}));
            EXPECT_EQ(view.ModelIndex, 0);
        } else {
            EXPECT_EQ(view.ModelIndex, -1);
        }
        EXPECT_EQ(view.ModelItems[offset], (ComboItem{"  Casio EXILIM Zoom Z3", 2}));
        EXPECT_EQ(view.ModelItems[offset + 12].text, "  Casio EXILIM Zoom Z90");
        EXPECT_EQ(view.ModelItems[offset + 27].text, "  Casio EXILIM Zoom Z2000");
        EXPECT_TRUE(view.ModelComboEnabled);
        EXPECT_TRUE(view.LblCamTypeEnabled);
        EXPECT_FALSE(view.GripEnabled);
        EXPECT_FALSE(view.HarmonizeEnabled);
        EXPECT_EQ(state.CameraType, 7);
        EXPECT_FALSE(DefinitionsFilled(state));
    }
}

TEST(SeriesClick, PlaceholderOrUnknownTextChangesNothing) {
    TestProgramState program;
    ProgramState& state = program.state;
    state.LanguageCode = "de";
    CameraSelectionView view;
    RestoreCameraSelection(view, state);
    const CameraSelectionView before = view;
    // After a German restore the selected series is the placeholder, and clicking it must leave
    // the model list and its label as they were.
    SeriesClick(view, state);  // the series placeholder is selected
    EXPECT_EQ(view.ModelItems, before.ModelItems);
    EXPECT_EQ(view.LblCamTypeEnabled, before.LblCamTypeEnabled);
}

// A small script of the user's clicks on the two lists.
struct Step {
    // Before each click, index is written to the series or model index; a Typing step calls
    // ModelChange and ignores index.
    enum Kind { Series, Model, Typing } kind;
    int index;
    // expectations after the step
    int cameraType;
    // The value "unknown" means that nothing may be stored yet.
    const char* cameraId;
    bool buttons;
    FocusTarget focus;
};

// Indices count through German lists that each start with a placeholder. Series 3 is Hi-Zoom,
// whose model 3 is H10, type 44; series 1 is Pro, whose model 1 is EX P505, type 22. Clicking the
// model placeholder turns the buttons off and sends focus to BtnQuit, but keeps type 22 and its
// stored id. Before any series is chosen, the same click changes nothing, not even focus.
TEST(CameraClicks, ModelClicksSelectAndPlaceholdersOnlyDisable) {
    TestProgramState program;
    ProgramState& state = program.state;
    state.LanguageCode = "de";
    CameraSelectionView view;
    RestoreCameraSelection(view, state);
    using F = FocusTarget;
    const Step script[] = {
        {Step::Model, 0, 0, "unknown", false, F::Unchanged},   // "Erst oben Kameraserie auswählen!"
        {Step::Series, 3, 0, "unknown", false, F::Unchanged},  // Hi-Zoom
        {Step::Model, 3, 44, "H10", true, F::BtnGripModul},
        {Step::Series, 1, 44, "H10", false, F::Unchanged},  // Pro, refilled
        {Step::Model, 1, 22, "EX P505", true, F::BtnGripModul},
        {Step::Model, 0, 22, "EX P505", false, F::BtnQuit},     // placeholder
        {Step::Series, 6, 22, "EX P505", false, F::Unchanged},  // QV-R
        {Step::Model, 2, 8, "QV-R51", true, F::BtnGripModul},
        {Step::Typing, 0, 8, "QV-R51", true, F::BtnQuit},
        {Step::Series, 0, 8, "QV-R51", true, F::Unchanged},  // series placeholder: nothing
    };
    for (const Step& s : script) {
        SCOPED_TRACE(std::to_string(&s - script));
        // Focus is reset before each step, so the expected focus comes from that step's own call.
        view.Focus = FocusTarget::Unchanged;
        if (s.kind == Step::Series) {
            view.SeriesIndex = s.index;
            SeriesClick(view, state);
        } else if (s.kind == Step::Model) {
            view.ModelIndex = s.index;
            ModelClick(view, state);
        } else {
            ModelChange(view);
        }
        EXPECT_EQ(state.CameraType, s.cameraType);
        EXPECT_EQ(state.CameraId, s.cameraId);
        EXPECT_EQ(view.GripEnabled, s.buttons);
        EXPECT_EQ(view.HarmonizeEnabled, s.buttons);
        EXPECT_EQ(view.Focus, s.focus);
        // Each selection replaces the stored settings with one "camtype=" line under "[config]";
        // until the first selection nothing is stored.
        const std::vector<std::string> stored =
            s.cameraId == std::string("unknown")
                ? std::vector<std::string>{}
                : std::vector<std::string>{"[config]", std::string("camtype=") + s.cameraId};
        EXPECT_EQ(program.SettingsLines(), stored);
    }
    // The last model click filled the definitions, so record 8 now carries its model's name.
    EXPECT_EQ(state.Def(8).ShortName, "QV-R51");
}

// In German, the English model placeholder still counts as a placeholder: the click turns the
// buttons off, focuses BtnQuit and keeps camera 15.
TEST(CameraClicks, EnglishPlaceholderInGermanBehavesLikeTheGermanOne) {
    TestProgramState program;
    ProgramState& state = program.state;
    state.LanguageCode = "de";
    state.CameraType = 15;
    CameraSelectionView view;
    view.ModelItems = {{"  Please select camera type...", 0}, {"  Casio EXILIM Zoom Z750", 2}};
    view.ModelIndex = 0;
    view.GripEnabled = view.HarmonizeEnabled = true;
    ModelClick(view, state);
    EXPECT_FALSE(view.GripEnabled);
    EXPECT_FALSE(view.HarmonizeEnabled);
    EXPECT_EQ(view.Focus, FocusTarget::BtnQuit);
    EXPECT_EQ(state.CameraType, 15);
}

// With English chosen, the definitions are refilled when a camera type is set and the selected
// item is not the German placeholder; the English placeholder does not stop the refill. With type
// 0 nothing is filled, but the buttons stay on. Only the German placeholder turns them off and
// moves focus to BtnQuit.
TEST(EnglishChosen, RefillsTheSelectedCameraUnlessTheGermanPlaceholderShows) {
    const struct {
        int cameraType;
        const char* selected;
        bool filled;
        bool buttons;
    } cases[] = {
        {0, "  Casio EXILIM Zoom Z750", false, true},
        {15, "  Casio EXILIM Zoom Z750", true, true},
        {15, "  Bitte Kameratyp wählen...", false, false},
        {15, "  Please select camera type...", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cameraType) + c.selected);
        TestProgramState program;
        ProgramState& state = program.state;
        state.LanguageCode = "uk";
        state.CameraType = static_cast<int16_t>(c.cameraType);
        CameraSelectionView view;
        view.ModelItems = {{c.selected, 0}};
        view.ModelIndex = 0;
        view.GripEnabled = view.HarmonizeEnabled = true;
        EnglishChosen(view, state);
        EXPECT_EQ(DefinitionsFilled(state), c.filled);
        EXPECT_EQ(view.GripEnabled, c.buttons);
        EXPECT_EQ(view.Focus, c.buttons ? FocusTarget::Unchanged : FocusTarget::BtnQuit);
    }
}

}  // namespace
}  // namespace lumeno
