// The camera choice of the main window as plain data: what the two image combo
// boxes hold and show, which controls are enabled and where the focus goes. The
// handlers below change it and the program state; the main window only mirrors it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumeno {

struct ProgramState;

struct ComboItem {
    std::string text;
    int16_t image = 0;  // 1-based series logo; 0 for none
    bool operator==(const ComboItem&) const = default;
};

enum class FocusTarget { Unchanged, BtnQuit, BtnGripModul };

struct CameraSelectionView {
    std::vector<ComboItem> SeriesItems;  // ImgCmbCamSeries
    int SeriesIndex = -1;                // selected item, 0-based; -1 for none
    std::vector<ComboItem> ModelItems;   // ImgComboCamera
    int ModelIndex = -1;
    bool ModelComboEnabled = true;
    bool LblCamTypeEnabled = false;
    bool GripEnabled = false;                    // BtnGripModul
    bool HarmonizeEnabled = false;               // BtnHarmonize
    FocusTarget Focus = FocusTarget::Unchanged;  // a request, cleared by whoever applies it

    // Text of the selected item, empty for none.
    std::string SelectedSeriesText() const;
    std::string SelectedModelText() const;
};

// Click on the series list: refills the model list for the selected series.
void SeriesClick(CameraSelectionView& view, const ProgramState& state);
// Typing into the model list's text field.
void ModelChange(CameraSelectionView& view);
// Click on the model list: selects the model (stores "camtype", fills its definition)
// or, on a placeholder, disables the module buttons.
void ModelClick(CameraSelectionView& view, ProgramState& state);

// Start-up: fills the series list and selects the camera stored in CameraId.
void RestoreCameraSelection(CameraSelectionView& view, ProgramState& state);
// Appends the models of the series named by `keyword` ("Zoom", "Speed", ...).
void FillCameraTypeList(CameraSelectionView& view, std::string_view keyword);

// After the user chose English: refill the selected camera's definition, unless the
// model list shows the German placeholder, which disables the module buttons instead.
void EnglishChosen(CameraSelectionView& view, ProgramState& state);

}  // namespace lumeno
