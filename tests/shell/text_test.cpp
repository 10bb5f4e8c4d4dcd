/*
 * Pins how a translated text is found by its key and how it reaches the screen. The first group
 * feeds lookupText small hand-made tables, one rule a row. The second walks the shipped tables and
 * asks them for a list of keys, leaning on the rules of the first group. The last puts a hand-made
 * table into a running game, calls getLanguage and reads the text fields through script lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/Mainclass.h"
#include "shell/TextTables.h"
#include "tests/shell/ShellFixture.h"

using shell::lookupText;

// When no line matches, the answer is the last line less as many characters as the key has:
// IDS_TR_NO= has 10, so IDS_TR_MENU=menu leaves U=menu. A table ending in a line feed has an empty
// last line, which gives an empty text. In the row of ç the same 10 characters are dropped,
// leaving çxyz, though a ç takes two bytes in UTF-8.
TEST(TextLookup, SmallTables) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* what;
        // The key carries its equals sign, which keeps IDS_TR_LEVEL_1= from matching the line of
        // IDS_TR_LEVEL_11=.
        std::string table, key, text;
    } cases[] = {
        {"first key after the byte-order mark", bom + "IDS_TR_PLAY=play\nIDS_TR_NO=no\n", "IDS_TR_PLAY=", "play"},
        {"trailing space kept", "IDS_TR_LEVEL_1=level 1 \n", "IDS_TR_LEVEL_1=", "level 1 "},
        {"a key does not match a longer one", "IDS_TR_LEVEL_11=eleven\nIDS_TR_LEVEL_1=one\n", "IDS_TR_LEVEL_1=",
         "one"},
        {"commented line never matches", "//IDS_TR_Title=Old\nIDS_TR_Title=New\n", "IDS_TR_Title=", "New"},
        {"first of two lines wins", "IDS_TR_YES=first\nIDS_TR_YES=second\n", "IDS_TR_YES=", "first"},
        {"a line holding the key twice does not end the search", "IDS_TR_NO=IDS_TR_NO=\nIDS_TR_NO=no\n",
         "IDS_TR_NO=", "no"},
        {"cut at the bar", "IDS_TR_NO=no|ignored\n", "IDS_TR_NO=", "no"},
        {"a bar before the key hides it", "|IDS_TR_NO=no\nIDS_TR_X=x\n", "IDS_TR_NO=", ""},
        {"blank lines and a stray key", "\n\nDS_TR_NO=stray\nIDS_TR_NO=no\n", "IDS_TR_NO=", "no"},
        {"carriage return stays in the text", "IDS_TR_NO=no\r\n", "IDS_TR_NO=", "no\r"},
        {"missing key, table ends with a line feed", "IDS_TR_PLAY=play\n", "IDS_TR_NO=", ""},
        {"missing key: the last line's tail", "IDS_TR_PLAY=play\nIDS_TR_MENU=menu", "IDS_TR_NO=", "U=menu"},
        {"the tail counts characters, not bytes", "IDS_TR_A=a\nçççççççççççxyz", "IDS_TR_NO=", "çxyz"},
        {"empty text", "IDS_TR_NO=\n", "IDS_TR_NO=", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(lookupText(c.table, c.key), c.text) << c.what;
}

TEST(TextTables, ShippedTablesHoldEveryUsedKey) {
    const char* used[] = {"PLAY", "Title", "MORE_GAMES", "OPTION", "MENU", "WALKTHROUGH", "SOUND_OFF",
                          "SOUND_ON", "LEVEL_SELECT", "ARE_YOU_SURE", "YES", "NO", "LEVEL_1", "LEVEL_2",
                          "LEVEL_3", "LEVEL_4", "LEVEL_5", "LEVEL_6", "LEVEL_7", "LEVEL_8", "LEVEL_9",
                          "COMING_SOON", "LEVEL_SCORE", "LEVELCOM_1", "LEVELCOM_2", "LEVELCOM_3", "LEVELCOM_4",
                          "LEVELCOM_5", "LEVELCOM_6", "LEVELCOM_7", "CONGRATULATION", "OVER_ALL_TIME",
                          "GAME_SCORE", "NEXT", "REPLAY", "RATE_THIS_GAME", "BACK", "LEVEL_DAMAGED", "NOT_SAVED"};
    // Tables are numbered from 1, so kLanguages itself is included.
    for (int i = 1; i <= shell::kLanguages; ++i) {
        std::string_view t = shell::textTable(i);
        SCOPED_TRACE(std::string(shell::textTableName(i)));
        EXPECT_EQ(t.substr(0, 3), "\xEF\xBB\xBF");
        // The lookup leaves a carriage return in the text it finds, so a table must hold none.
        EXPECT_EQ(t.find('\r'), std::string_view::npos);
        for (const char* k : used) {
            std::string key = std::string("IDS_TR_") + k + "=";
            // The key has to open a line: right after the three bytes of the mark, or after a line
            // feed. A non-empty lookup alone would not prove this, since a missing key can return
            // the last line's tail.
            bool atLineStart = t.substr(3).starts_with(key) || t.find("\n" + key) != std::string_view::npos;
            EXPECT_TRUE(atLineStart) << key;
            EXPECT_FALSE(lookupText(t, key).empty()) << key;
        }
    }
}

TEST(TextTables, EnglishTexts) {
    std::string_view en = shell::textTable(1);
    EXPECT_EQ(shell::textTableName(1), "Mainclass_EN");
    // Naming the tables at both 1 and 33 catches a shift in their order.
    EXPECT_EQ(shell::textTableName(33), "Mainclass_UN");
    struct Case {
        const char *key, *text;
    } cases[] = {
        {"IDS_TR_PLAY=", "play"},           {"IDS_TR_MORE_GAMES=", "More Escape Games"},
        {"IDS_TR_OPTION=", "option"},       {"IDS_TR_MENU=", "menu"},
        {"IDS_TR_WALKTHROUGH=", "walkthrough"}, {"IDS_TR_SOUND_OFF=", "sound off"},
        {"IDS_TR_SOUND_ON=", "sound on"},   {"IDS_TR_LEVEL_SELECT=", "level select"},
        {"IDS_TR_ARE_YOU_SURE=", "are you sure"}, {"IDS_TR_YES=", "yes"},
        {"IDS_TR_NO=", "no"},               {"IDS_TR_LEVEL_1=", "level 1 "},
        {"IDS_TR_LEVEL_9=", "level 9 "},    {"IDS_TR_COMING_SOON=", "coming soon"},
        {"IDS_TR_LEVEL_SCORE=", "Level Score"}, {"IDS_TR_LEVELCOM_1=", "level 1 completed"},
        {"IDS_TR_LEVELCOM_7=", "level 7 completed"}, {"IDS_TR_CONGRATULATION=", "congratulations"},
        {"IDS_TR_OVER_ALL_TIME=", "over all time"}, {"IDS_TR_GAME_SCORE=", "game score"},
        {"IDS_TR_NEXT=", "next"},           {"IDS_TR_REPLAY=", "replay"},
    };
    for (const Case& c : cases) EXPECT_EQ(lookupText(en, c.key), c.text) << c.key;
}

using TextOnScreen = ShellFixture;

// getLanguage does two things here: it looks up commanString1 into commanString2, and it refreshes
// the text fields of the current screen from the same table.
TEST_F(TextOnScreen, LookupFillsTheFixedTargetsOfTheScreenShown) {
    start();
    toHome();
    main->byteAarray[1] = "\xEF\xBB\xBFIDS_TR_PLAY=P\nIDS_TR_Title=T\nIDS_TR_ARE_YOU_SURE=Q\nIDS_TR_YES=Y\nIDS_TR_NO=N\n";
    main->commanString1 = "IDS_TR_NO=";
    main->getLanguage();
    EXPECT_EQ(main->commanString2, "N");
    play("expect play_btn.txt text P\nexpect title1.txt text T\nexpect gamesClose_mc.aru.txt text Q\n"
         "expect gamesClose_mc.yes_btn.txt text Y\n");
    // On the level select the play button and the title are not looked up.
    play("press play_btn\n");
    EXPECT_FALSE(main->getstring1);
    EXPECT_FALSE(main->getstring7);
    // This table has no IDS_TR_YES= line and ends with a line feed, so commanString2 must go from
    // N to empty, while the dialog's question still changes to R.
    main->byteAarray[1] = "IDS_TR_ARE_YOU_SURE=R\n";
    main->commanString1 = "IDS_TR_YES=";
    main->getLanguage();
    EXPECT_EQ(main->commanString2, "");
    play("expect gamesClose_mc.aru.txt text R\n");
}
