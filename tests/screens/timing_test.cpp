// The title, versus and continue screens: what they accept when, and how long they last.
#include "game/screens/continue_screen.h"
#include "game/screens/title/title_menu.h"
#include "game/screens/versus_screen.h"
#include "tests/screens/screens.h"

namespace {

using Request = TitleMenu::Request;

// Counts the ticks up to and including the last.
int TicksOf(auto& screen, std::string_view presses) {
    int ticks = 0;
    while (ticks < 1000 && screen.Tick(Press(ticks < std::ssize(presses) ? presses[ticks] : '.'))) {
        ++ticks;
    }
    return ticks + 1;
}

TEST_F(Screens, TheTitleSkipsHiddenItemsAndListensOnceFadedIn) {
    ASSERT_TRUE(Load({{"Title Info", "fadein.time = 2\nmenu.itemname.versus = \"\""}}));
    const struct {
        MenuChoice preselected;
        const char* presses;
        std::optional<MenuChoice> choice;
        int player;
    } kCases[] = {
        {MenuChoice::Arcade, "da.", std::nullopt, 0},
        {MenuChoice::Arcade, "..dS", MenuChoice::TeamArcade, 1},
        {MenuChoice::Arcade, "..ua", MenuChoice::Exit, 0},
        {MenuChoice::Versus, "..ada", MenuChoice::TeamVersus, 0},
        {MenuChoice::Watch, "!", MenuChoice::Exit, 0},
    };
    for (const auto& [preselected, presses, choice, player] : kCases) {
        TitleMenu menu(preselected);
        Feed(menu, presses);
        EXPECT_EQ(menu.Choice(), choice) << presses;
        EXPECT_EQ(menu.ChoicePlayer(), player) << presses;
    }

    TitleMenu menu(MenuChoice::Options);
    menu.Tick(Key(kKeyF1));
    EXPECT_EQ(Feed(menu, Wait(60) + "a"), Request::Stay);
    menu.Tick(Key(kKeyF1));
    EXPECT_EQ(Feed(menu, Wait(60) + "a"), Request::OpenOptions);
    EXPECT_EQ(menu.Scroll(), 4 * 13);  // the ninth item, in a window of five

    // Closed, the box no longer keeps the menu from listening, while it still slides away.
    TitleMenu closing(MenuChoice::Options);
    closing.Tick(Key(kKeyF1));
    Feed(closing, Wait(60));
    closing.Tick(Key(kKeyF1));
    ASSERT_TRUE(closing.Box().InView());
    EXPECT_EQ(Feed(closing, "a"), Request::OpenOptions);
}

TEST_F(Screens, TheTitleChoiceMayChangeWhileItFadesOut) {
    ASSERT_TRUE(
        Load({{"Title Info", "fadein.time = 2\nfadeout.time = 4\nmenu.itemname.versus = \"\""}}));
    const struct {
        const char* presses;  // a choice on the third tick, and the fade-out over on the eighth
        Request request;
        MenuChoice choice;
        int player;
    } kCases[] = {
        {"..a.dA..", Request::Leave, MenuChoice::TeamArcade, 1},
        {"..a.d...", Request::Leave, MenuChoice::Arcade, 0},
        {"..A..!..", Request::Leave, MenuChoice::Exit, 0},
        {"..a.uua", Request::OpenOptions, MenuChoice::Options, 0},
    };
    for (const auto& [presses, request, choice, player] : kCases) {
        TitleMenu menu(MenuChoice::Arcade);
        EXPECT_EQ(Feed(menu, presses), request) << presses;
        EXPECT_EQ(menu.Choice(), choice) << presses;
        EXPECT_EQ(menu.ChoicePlayer(), player) << presses;
    }

    // Esc names whoever went to the options.
    TitleMenu menu(MenuChoice::Options);
    EXPECT_EQ(Feed(menu, "..A"), Request::OpenOptions);
    menu.Restart();
    Feed(menu, "..da!");
    EXPECT_EQ(menu.Choice(), MenuChoice::Exit);
    EXPECT_EQ(menu.ChoicePlayer(), 1);
}

TEST_F(Screens, TheDemoStartsOnceTheTitleWasIdleForLongEnough) {
    ASSERT_TRUE(Load(
        {{"Demo Mode", "enabled = 1\ntitle.waittime = 600"}, {"Title Info", "fadeout.time = 10"}}));
    TitleMenu menu(MenuChoice::Arcade);
    Feed(menu, Wait(600) + "l" + Wait(600));
    EXPECT_FALSE(game->demoMode);
    Feed(menu, ".");
    EXPECT_TRUE(game->demoMode);
    EXPECT_EQ(menu.Choice(), MenuChoice::Versus);
    EXPECT_EQ(Feed(menu, Wait(11)), Request::Leave);

    // Esc is no menu button: the count goes on while the menu fades out.
    game->demoMode = false;
    TitleMenu leaving(MenuChoice::Arcade);
    EXPECT_EQ(Feed(leaving, Wait(595) + "!" + Wait(4)), Request::Stay);
    EXPECT_EQ(leaving.Choice(), MenuChoice::Exit);
    Feed(leaving, ".");
    EXPECT_TRUE(game->demoMode);
    EXPECT_EQ(leaving.Choice(), MenuChoice::Versus);
}

TEST_F(Screens, TheVersusScreenRunsOutOrIsSkipped) {
    const struct {
        int time;
        const char* presses;
        int ticks, brightness;
    } kCases[] = {
        {20, "", 22, 0},        // black from tick 20, and over two ticks after
        {20, ".a", 22, 0},      // still fading in
        {20, "....A", 11, 0},   // skipped as soon as it is fully shown
        {8, "", 10, 256},       // too short to start fading out
        {8, ".....a", 10, 52},  // and its time cuts short the fade-out of a button
        {20, "..!", 3, 128},
    };
    for (const auto& [time, presses, ticks, brightness] : kCases) {
        ASSERT_TRUE(
            Load({{"VS Screen", Format("time = %i\nfadein.time = 4\nfadeout.time = 5", time)}}));
        VersusTiming timing;
        EXPECT_EQ(TicksOf(timing, presses), ticks) << presses;
        EXPECT_EQ(timing.Brightness(), brightness) << presses;
        EXPECT_EQ(timing.Cancelled(), std::string_view(presses).ends_with('!'));
    }
}

TEST_F(Screens, OnlyTheLoserAnswersWhetherToContinue) {
    game->humanSide = 2;
    const struct {
        std::string_view presses;
        bool yes;
    } kCases[] = {{"A", true}, {"RS", false}, {"RLZ", true}, {"raA", true}, {".!", false}};
    for (const auto& [presses, yes] : kCases) {
        ContinuePrompt prompt;
        EXPECT_EQ(TicksOf(prompt, presses), std::ssize(presses) + 7) << presses;
        EXPECT_EQ(prompt.SaysYes(), yes) << presses;
    }
}

}  // namespace
