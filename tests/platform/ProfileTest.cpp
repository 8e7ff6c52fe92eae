/*
 * Checks that settings written through Profile reach an ini file under the fixture's own folder
 * and read back unchanged, including negative numbers and non-ASCII text. A read falls back to the
 * caller's default when the key is absent or its text is no number.
 */
#include "TestSupport.h"

#include "platform/Profile.h"

#include <QFile>

using ProfileTest = IsolatedTest;

TEST_F(ProfileTest, LivesInTheRedirectedFolder)
{
    EXPECT_TRUE(Profile::FilePath().startsWith(m_dir.path()));
    EXPECT_TRUE(Profile::FilePath().endsWith("Tessaline.ini"));
}

TEST_F(ProfileTest, DefaultsWhenAbsentAndValuesWhenWritten)
{
    EXPECT_EQ(Profile::GetInt("SYS", "PlayAnime", 3), 3);
    EXPECT_EQ(Profile::GetString("Recent File List", "File1", "none"), "none");
    Profile::WriteInt("SYS", "PlayAnime", 7);
    Profile::WriteString("Recent File List", "File1", QString::fromUtf8("/tmp/ロゴ.tqz"));
    Profile::Reset(); // read back from disk
    // The default passed is still 3, so getting 7 proves the value came from the file.
    EXPECT_EQ(Profile::GetInt("SYS", "PlayAnime", 3), 7);
    EXPECT_EQ(Profile::GetString("Recent File List", "File1"), QString::fromUtf8("/tmp/ロゴ.tqz"));
}

TEST_F(ProfileTest, ColoursAreDecimalStringsAndMinusOneMeansNone)
{
    Profile::WriteInt("NODE", "refKage", -1);
    Profile::WriteInt("ARC", "refEnd", 15780518);
    // The file is opened separately below, so the values must be on disk first.
    Profile::Sync();
    QFile f(Profile::FilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("refKage=-1"));
    EXPECT_TRUE(text.contains("refEnd=15780518"));
    EXPECT_TRUE(text.contains("[NODE]"));
    EXPECT_EQ(Profile::GetInt("NODE", "refKage", 0), -1);
    // A colour written unsigned by hand keeps its bit pattern.
    Profile::WriteString("NODE", "refLine", "4294967295");
    // 4294967295 is 0xFFFFFFFF, which is -1 as a signed 32-bit int.
    EXPECT_EQ(Profile::GetInt("NODE", "refLine", 0), -1);
    // Garbage falls back to the default rather than to 0.
    Profile::WriteString("NODE", "Futosa", "abc");
    EXPECT_EQ(Profile::GetInt("NODE", "Futosa", 1), 1);
}
