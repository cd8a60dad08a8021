#include "app/Startup.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include "app/EnglishCaptions.h"
#include "app/frmLanguage.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "core/CameraSelection.h"
#include "core/Language.h"
#include "core/PresetDef.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/StartupSettings.h"
#include "core/StartupTexts.h"
#include "core/Version.h"
#include "core/ui/AppContext.h"
#include "core/ui/QtTexts.h"
#include "core/ui/UiText.h"
#include "core/ui/WindowRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Ini.h"
#include "platform/SingleInstance.h"
#include "platform/SystemInfo.h"

namespace lumeno {

namespace {

// The splash stays drawn meanwhile; no window takes the user's input.
void WaitWithSplash(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

bool Main(AppContext& ctx, SingleInstance& instance, const StartupOptions& options) {
    ProgramState& state = ctx.state;
    InitComboExControls();
    state.LanguageCode = state.ReadIni(settings::kConfig, settings::kLanguage);
    UseQtTextsOf(state.LanguageCode);

    // Settings and work files live in the program folder: say so rather than lose them.
    if (const SettingsAccess access = CheckSettingsAccess(state.SettingsFile()); access != SettingsAccess::Writable) {
        const std::string text = access == SettingsAccess::FileNotWritable
                                     ? SettingsFileNotWritableText(state.LanguageCode, state.SettingsFile())
                                     : FolderNotWritableText(state.LanguageCode, state.ProgramFolder);
        ctx.dialogs.Message(nullptr, ToQString(text), ToQString(kFolderNotWritableTitle), MsgIcon::Critical,
                            MsgButtons::Ok);
        return false;
    }

    if (state.LanguageCode == kIniUnknown) ShowLanguageDialog(ctx);
    if (IsKnownLanguage(state.LanguageCode))
        ctx.windows.Get<frmSplash>().lblWarning->setText(ToQString(SplashDisclaimer(state.LanguageCode)));

    // Only a live holder of the lock is another instance; a lock that cannot be made is not.
    if (instance.Acquire() == SingleInstance::Result::AnotherInstance) return false;

    frmSplash& splash = ctx.windows.Get<frmSplash>();
    splash.show();
    splash.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    frmMain& main = ctx.windows.Get<frmMain>();
    main.LblVersionMain->setText(ToQString(VersionLabel()));
    main.AssignImageLists();

    ReadStartSettings(state);
    RestoreCameraSelection(main.Selection(), state);
    main.RenderSelection();
    InitPresetParamMap(state);
    DefinePresets(state);
    RecordOperatingSystem(state, IsNtFamily());

    if (options.wait)
        options.wait(options.splashWaitMs);
    else
        WaitWithSplash(options.splashWaitMs);
    ctx.windows.Unload<frmSplash>();
    main.show();

    if (!CheckInstallFiles(state)) {
        // Centred on the screen: the main window has only just been shown, and the
        // window manager may not have placed it yet.
        ctx.dialogs.Message(nullptr, ToQString(kInstallErrorText), ToQString(kInstallErrorTitle), MsgIcon::Critical,
                            MsgButtons::Ok);
        main.close();
        return false;
    }
    ApplyEnglishCaptions(ctx);
    return true;
}

}  // namespace lumeno
