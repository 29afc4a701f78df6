// The options screen's pages and boxes. It is fed the players' presses tick by tick.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/host/frame.h"
#include "game/screens/options/pages.h"

class OptionsMenu {
public:
    enum class Request { Stay, ConfigureKeys, ConfigurePads, Leave };

    OptionsMenu();

    Request Tick(const FrameInput& input);
    void Draw(int tick) const;

private:
    void Open(const OptionPage& page, int row);
    void MoveCursor(int& row, int down) const;
    Request Activate(OptionAction action, int player);
    void LoadOrSave();
    void AnswerConfirmation(const FrameInput& input);

    const OptionPage* page_ = &kMainPage;
    std::array<int, 2> rows_{};  // by column
    int mainRow_ = 0;            // to come back to

    std::string_view notice_;
    std::optional<bool> confirmation_;  // the answer under the cursor, while that box is open
    bool ignoresNextTick_ = false;
};
