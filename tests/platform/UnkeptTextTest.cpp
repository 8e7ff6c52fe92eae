// The characters Shift-JIS cannot hold, found in a text as the user sees them, and the
// question that names them before the text is stored.
#include "TestSupport.h"
#include "UnkeptCharacterCases.h"

#include "platform/Sjis.h"
#include "platform/UnkeptText.h"

using UnkeptText = IsolatedTest;

TEST(UnkeptCharacterList, NamesEachLostCharacterOnceInOrder)
{
    // Both tests walk this shared table, so a new case has to satisfy the list of lost characters
    // and the question alike.
    for (const UnkeptCharacterCase& c : UnkeptCharacterCases()) {
        EXPECT_EQ(Sjis::UnkeptCharacters(c.text), c.unkept) << c.text.toStdString();
        // What the question says is what the conversion does: one "?" for each character
        // named, however many code points it has.
        EXPECT_EQ(Sjis::FromUnicode(c.text), Sjis::FromUnicode(c.stored)) << c.text.toStdString();
        // The stored form has to be stable: text that already went through the replacement names
        // nothing more to lose.
        EXPECT_TRUE(Sjis::UnkeptCharacters(c.stored).isEmpty()) << c.stored.toStdString();
    }
    EXPECT_TRUE(Sjis::UnkeptCharacters(QString()).isEmpty());
}

TEST_F(UnkeptText, AsksOnlyWhenACharacterWouldBeLostAndNamesThem)
{
    struct Answer { int button; bool stored; };
    for (const Answer a : {Answer{IDYES, true}, Answer{IDNO, false}}) {
        for (const UnkeptCharacterCase& c : UnkeptCharacterCases()) {
            // The recorder adds up messages, and the counts below are exact, so each case starts
            // from an empty record.
            m_messages.messages.clear();
            m_messages.answer = a.button;
            const bool stored = ConfirmUnkeptCharacters(nullptr, c.text);
            // With nothing to lose the result is true even in the IDNO round, because that answer
            // is never asked for.
            if (c.unkept.isEmpty()) {
                EXPECT_TRUE(stored) << c.text.toStdString();
                EXPECT_EQ(m_messages.Count(), 0) << c.text.toStdString();
                continue;
            }
            EXPECT_EQ(stored, a.stored) << c.text.toStdString();
            // Fatal on a mismatch, since the lines below read messages[0].
            ASSERT_EQ(m_messages.Count(), 1) << c.text.toStdString();
            EXPECT_EQ(m_messages.messages[0].id, 30330);
            EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONWARNING);
            // Compared with the helper's own output; the wording itself is pinned down in the next
            // test.
            EXPECT_EQ(m_messages.messages[0].detail, UnkeptCharactersDetail(c.unkept));
        }
    }
    m_messages.messages.clear();
    // The third argument replaces the message id 30330 seen above. The answer is still IDNO from
    // the last round, so only the id is checked.
    ConfirmUnkeptCharacters(nullptr, QString::fromUtf8("😀"), 30331);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30331);
}

TEST(UnkeptCharacterDetail, QuotesEachAndCountsThoseBeyondTwenty)
{
    EXPECT_EQ(UnkeptCharactersDetail({QString::fromUtf8("𠮷"), QString::fromUtf8("😀")}),
              QString::fromUtf8("「𠮷」「😀」\n"));
    QStringList many;
    // 23 entries, U+AC00 to U+AC16: 20 are quoted and the remaining 3 appear only as the number in
    // the closing words.
    for (int i = 0; i < 23; ++i)
        many << QString(QChar(0xAC00 + i)); // Hangul syllables
    const QString detail = UnkeptCharactersDetail(many);
    EXPECT_TRUE(detail.startsWith(QString::fromUtf8("「가」「각」"))) << detail.toStdString();
    EXPECT_EQ(detail.count(QString::fromUtf8("「")), 20);
    EXPECT_TRUE(detail.endsWith(QString::fromUtf8("」 ほか3文字\n"))) << detail.toStdString();
}
