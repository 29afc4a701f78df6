/*
 * Opens the options screen and runs it until the menu asks to leave. One backdrop serves both the
 * menu and the key configuration: when the menu requests the latter, its frame loop runs nested
 * inside the menu's tick, and the menu resumes once that returns. The tick count lives in the
 * backdrop, so it runs on across pages.
 */
#include "game/screens/options/options_screen.h"

#include "game/screens/motif.h"
#include "game/screens/options/key_config.h"
#include "game/screens/options/options_menu.h"
#include "game/screens/screen.h"
#include "lib/base/log.h"
#include "lib/input/input.h"

namespace {

void OptionsKeyConfig(KeyConfig::Device device, OptionsBackdrop& backdrop) {
    const bool pads = device == KeyConfig::Device::Pad;
    // One page reads keys and the other buttons, so a single Enter could reach them both.
    InputFlushAll();
    LogWrite(pads ? "Config pads menu\n" : "Config keys menu\n");
    KeyConfig config(device);
    backdrop.Run([&](const FrameInput& input) { return config.Tick(input); },
                 [&](int tick) { config.Draw(tick); });
    // Keeps the press that left the page from reaching the menu as well.
    InputFlushAll();
    LogWrite(pads ? "Return from config pads menu\n" : "Return from config keys menu\n");
}

}  // namespace

void OptionsRun() {
    using enum OptionsMenu::Request;
    ScreenOpen(Detail::Plain);
    const ScreenVisit visit("options screen");
    BGReset(*motif.optionBG);

    OptionsBackdrop backdrop;
    OptionsMenu menu;
    backdrop.Run(
        [&](const FrameInput& input) {
            const OptionsMenu::Request request = menu.Tick(input);
            if (request == ConfigureKeys) OptionsKeyConfig(KeyConfig::Device::Keyboard, backdrop);
            if (request == ConfigurePads) OptionsKeyConfig(KeyConfig::Device::Pad, backdrop);
            // Still true after a key configuration, so the menu goes on where it was.
            return request != Leave;
        },
        [&](int tick) { menu.Draw(tick); });
}

void OptionsBackdrop::Run(const std::function<bool(const FrameInput&)>& tick,
                          const std::function<void(int tick)>& drawPage) {
    const auto tickAll = [&](const FrameInput& input) {
        // Counts ticks, not drawn frames, unlike the background, which advances in the drawing
        // callback.
        ++tick_;
        return tick(input);
    };
    FrameRun(tickAll, [&] {
        ScreenTickBackground(*motif.optionBG);
        BGDrawLayer(*motif.optionBG, 0);
        drawPage(tick_);
        BGDrawLayer(*motif.optionBG, 1);
    });
}
