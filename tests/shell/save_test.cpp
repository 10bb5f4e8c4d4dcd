/*
 * Runs the main clip on a fake store and checks what is read at start, what completing a level or
 * choosing a language writes, and how a failed save is told. Values a test wants loaded must be in
 * the store before start(). After that the tests change the fields and the store separately, then
 * call incFunc, final_refresh or loadcook to see which side wins and what is flushed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "shell/Mainclass.h"
#include "shell/SaveKeys.h"
#include "shell/TextTables.h"
#include "tests/shell/ShellFixture.h"

using SaveStore = ShellFixture;

TEST_F(SaveStore, FreshInstallDefaults) {
    start();
    EXPECT_EQ(main->strloc, 1);
    EXPECT_FALSE(main->loc1);
    EXPECT_FALSE(main->loc2);
    // The count starts at 6; completing level 6, or a stored 7, brings it to 7.
    EXPECT_EQ(main->selectCnt, 6);
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(main->gameScore[n], 0);
        EXPECT_EQ(main->timeCount[n], 0);
    }
}

TEST_F(SaveStore, ReadsWhatAnEarlierRunWrote) {
    auto& s = store();
    s.setInt("strloc", 8);
    s.setText("loc1", "français");
    s.setInt("loc2", 8);
    s.setNumber("selectCnt", 7);
    s.setInt("gameScore3", 40000);
    s.setInt("timeCount3", 125);
    start();
    EXPECT_EQ(main->strloc, 8);
    EXPECT_EQ(main->loc1, "français");
    EXPECT_EQ(main->loc2, 8);
    EXPECT_EQ(main->selectCnt, 7);
    EXPECT_EQ(main->gameScore[3], 40000);
    EXPECT_EQ(main->timeCount[3], 125);
}

// Each value is judged alone and falls back to its own default, so one bad key does not spoil the
// rest. Type, wholeness and range all count: 34 is too high for strloc, 0 too low for loc2, and
// 1LL << 40 does not fit an int.
TEST_F(SaveStore, DamagedValuesReadAsAbsent) {
    auto& s = store();
    s.setInt("strloc", 34);
    s.setInt("loc2", 0);
    s.setInt("loc1", 3);                // wrong type
    s.setText("selectCnt", "7");        // wrong type
    s.setNumber("gameScore1", 5000.5);  // not a whole number
    s.setInt("gameScore2", -1);
    s.setInt("gameScore3", 5000001);    // more than any play scores
    s.setInt("timeCount1", -20);
    s.setText("timeCount2", "12");
    s.setInt("timeCount3", 1LL << 40);
    start();
    EXPECT_EQ(main->strloc, 1);
    EXPECT_FALSE(main->loc1);
    EXPECT_FALSE(main->loc2);
    EXPECT_EQ(main->selectCnt, 6);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(main->gameScore[n], 0) << n;
        EXPECT_EQ(main->timeCount[n], 0) << n;
    }
    // incFunc reads the count from the store again, so damage done after start() must be caught
    // there too. 5 and 8 lie just outside the accepted 6 and 7. NaN compares false with
    // everything, so a check such as v < 6 || v > 7 would let it through. Level 2 is used because
    // completing level 6 would raise the count itself.
    for (double bad : {5.0, 8.0, -1.0, std::nan("")}) {
        s.setNumber("selectCnt", bad);
        main->lev = 2;
        main->incFunc();
        EXPECT_EQ(main->selectCnt, 6) << bad;
    }
}

TEST_F(SaveStore, AWholeNumberIsReadWhateverItsForm) {
    auto& s = store();
    // An integer 7 and the floating-point 5000.0 and 3.0 all load: the value has to be whole, not
    // the stored type integral.
    s.setInt("selectCnt", 7);
    s.setNumber("gameScore1", 5000.0);
    s.setNumber("strloc", 3.0);
    start();
    EXPECT_EQ(main->selectCnt, 7);
    EXPECT_EQ(main->gameScore[1], 5000);
    EXPECT_EQ(main->strloc, 3);
}

// The match is exact: a capital letter or a trailing space is enough to reject a name.
TEST(StoredLanguageName, OnlyANameTheChooserShows) {
    struct Case {
        std::string stored;
        bool kept;
    } cases[] = {
        {"english", true},  {"français", true},  {"український", true}, {"", false},
        {"English", false}, {"français ", false}, {"Klingon", false},     {std::string(900000, 'x'), false},
    };
    for (const Case& c : cases) {
        rt::MemoryStore s;
        s.setText("loc1", c.stored);
        auto got = shell::storedLanguageName(s);
        // The message is cut to 20 bytes because one of the names is 900000 long.
        EXPECT_EQ(got.has_value(), c.kept) << c.stored.substr(0, 20);
        if (got) {
            EXPECT_EQ(*got, c.stored);
        }
    }
}

TEST_F(SaveStore, AnOverlongLanguageNameLeavesTheChooserOnEnglish) {
    // Megabytes of it once froze the home screen while it was laid out.
    store().setText("loc1", std::string(900000, 'x'));
    start();
    EXPECT_FALSE(main->loc1);
    toHome();
    play("expect combobox.txt text english\n");
}

TEST_F(SaveStore, CompletionStoresFirstScoresAndOpensLevelSeven) {
    start();
    auto& s = store();
    main->lev = 2;
    // These agree with the scoring rule: 5000000 / 100 s = 50000.
    main->gameScore[2] = 50000;
    main->timeCount[2] = 100;
    main->timeCount[4] = 30;  // played, never completed: its count goes in too
    main->incFunc();
    EXPECT_EQ(s.getNumber("selectCnt"), 6);
    EXPECT_EQ(s.getInt("gameScore2"), 50000);
    EXPECT_EQ(s.getInt("timeCount2"), 100);
    EXPECT_EQ(s.getInt("timeCount4"), 30);
    // Level 4 has a count but its score is still 0, so no score key is made for it.
    EXPECT_FALSE(s.has("gameScore4"));
    EXPECT_EQ(count(calls(), "store flush Tarrowen"), 1);

    // A second, faster completion: the stored values come back into the fields.
    main->gameScore[2] = 100000;
    main->timeCount[2] = 150;
    // The first stored result wins: incFunc writes a level's score and time only where none is
    // stored, and otherwise loads the stored ones over the fields.
    main->incFunc();
    EXPECT_EQ(main->gameScore[2], 50000);
    EXPECT_EQ(main->timeCount[2], 100);
    EXPECT_EQ(s.getInt("gameScore2"), 50000);

    main->lev = 6;
    main->incFunc();
    EXPECT_EQ(main->selectCnt, 7);
    EXPECT_EQ(s.getNumber("selectCnt"), 7);
    // 6.5 would be rejected if it were loaded and replaced if the count were saved. Finding it
    // unchanged shows that incFunc does neither once the field is 7.
    s.setNumber("selectCnt", 6.5);  // at 7 the open levels are left alone
    main->incFunc();
    EXPECT_EQ(main->selectCnt, 7);
    EXPECT_EQ(s.getNumber("selectCnt"), 6.5);
}

TEST_F(SaveStore, PlayAgainRestoresStoredValuesOnly) {
    auto& s = store();
    s.setInt("gameScore1", 1000);
    s.setInt("timeCount1", 5000);
    start();
    main->gameScore[1] = 7;
    main->timeCount[1] = 8;
    main->gameScore[7] = 3333;
    main->timeCount[7] = 1500;
    // A snapshot of the whole store, to show that final_refresh only reads. Level 7 has no stored
    // keys, so its fields keep what was played.
    const auto before = s.values();
    main->final_refresh();
    EXPECT_EQ(main->gameScore[1], 1000);
    EXPECT_EQ(main->timeCount[1], 5000);
    EXPECT_EQ(main->gameScore[7], 3333);
    EXPECT_EQ(main->timeCount[7], 1500);
    EXPECT_EQ(s.values(), before);
}

TEST_F(SaveStore, LanguageChoiceWritesItsThreeKeys) {
    start();
    toHome();
    // Empties the log, so that the flush counted below can only come from the choice.
    calls();
    play("over combobox\npress langbox.lb12.txt\nrelease\n");
    const auto& v = store().values();
    // The store was empty before, so a size of 3 shows that the choice writes no other key.
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(store().getInt("strloc"), 12);
    EXPECT_EQ(store().getText("loc1"), "Español");
    EXPECT_EQ(store().getInt("loc2"), 12);
    EXPECT_EQ(count(calls(), "store flush Tarrowen"), 1);
}

TEST_F(SaveStore, AClockSavedAtItsTopStopsThereInsteadOfWrapping) {
    store().setInt("timeCount4", INT_MAX);
    start();
    // One tick at INT_MAX would overflow a signed int, which is undefined behaviour, so the count
    // has to stay put. The score is then 5000000 / INT_MAX, which truncates to 0.
    main->timerFunc(4);
    EXPECT_EQ(main->timeCount[4], INT_MAX);
    main->scoreFunc(4);
    EXPECT_EQ(main->gameScore[4], 0);
}

// A save that cannot be written is told to the player once, in the game's
// language; the game plays on, each save tries again, and once one works a new
// failure is told again.
TEST_F(SaveStore, ASaveThatFailsIsToldOnceAndTriedAgain) {
    start();
    auto& s = static_cast<rt::RecordingStore&>(store());
    // calls() empties the log, so each use counts only the notices since the last look.
    auto notices = [&] {
        int n = 0;
        for (const auto& l : calls()) n += l.starts_with("notice ");
        return n;
    };
    calls();
    s.failing = true;
    main->incFunc();
    const auto told = calls();
    EXPECT_EQ(count(told, "notice \"Tarrowen Escape\" \"Your progress could not be saved. Play on: the game tries "
                          "again at the next save.\" [play]"),
              1);
    main->incFunc();
    main->loadcook();
    EXPECT_EQ(notices(), 0);
    // Two calls of incFunc and one of loadcook: the later attempts were silent, not skipped.
    EXPECT_EQ(s.flushes, 3);  // each save tried
    s.failing = false;
    // A save that works re-arms the notice, so the next failure is told again.
    main->incFunc();
    EXPECT_EQ(notices(), 0);
    s.failing = true;
    // Looks the language up by its table name, so the test does not depend on its position in the
    // list.
    for (int i = 1; i <= shell::kLanguages; ++i)
        if (shell::textTableName(i) == "Mainclass_FR") main->strloc = i;  // told in the language chosen
    main->loadcook();
    const auto again = calls();
    ASSERT_EQ(count(again, "store flush failed Tarrowen"), 1);
    bool french = false;
    // Only the title and the button label are matched, so the French sentence can be reworded
    // without breaking this.
    for (const auto& l : again)
        french = french || (l.starts_with("notice \"Tarrowen") && l.find("[jouer]") != std::string::npos);
    EXPECT_TRUE(french) << ::testing::PrintToString(again);
}
