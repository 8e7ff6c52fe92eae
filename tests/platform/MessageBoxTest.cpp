/*
 * Checks that ShowMessage shows a message only for an id with a string, using m_messages, which
 * records what is shown and supplies the answer returned.
 */
#include "TestSupport.h"

#include "platform/MessageBox.h"
#include "platform/StringTable.h"

using MessageTest = IsolatedTest;

TEST_F(MessageTest, ShowsDetailBeforeTheStringAndReturnsTheAnswer)
{
    m_messages.answer = IDYES;
    EXPECT_EQ(ShowMessage(30113, nullptr, "logo.tqz\n", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30113);
    EXPECT_EQ(m_messages.messages[0].detail, "logo.tqz\n");
    // MB_YESNOCANCEL (0x03) and MB_ICONQUESTION (0x20) arrive combined and unchanged: 0x23.
    EXPECT_EQ(m_messages.messages[0].flags, 0x23u);
}

TEST_F(MessageTest, AnIdWithoutAStringShowsNothing)
{
    // 0 is no button's id, so it can't be mistaken for an answer.
    EXPECT_EQ(ShowMessage(30399, nullptr, "detail\n", MB_ICONERROR), 0);
    EXPECT_EQ(ShowMessage(29999, nullptr, QString(), MB_OK), 0);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST(StringTable, HoldsTheMessagesAsQuoted)
{
    EXPECT_STREQ(LoadAppString(30001), "メモリの確保に失敗しました");
    EXPECT_STREQ(LoadAppString(30043), "オブジェクトの最大セット件数を超えました");
    EXPECT_STREQ(LoadAppString(30163), "オブジェクトの数が制限(1,000)を超えました\nこれ以上、セットできません");
    EXPECT_STREQ(LoadAppString(30035),
                 "書き込み場所にアクセス権がない可能性があります\n管理者として実行するか、アクセス権のある場所に保存してください");
    // An id without a string gives null, not empty text.
    EXPECT_EQ(LoadAppString(30000), nullptr);
}
