/*
 * Loads and saves the dialog's options and window placement as integers and colours in one profile
 * section, and applies the gradient presets. Read forces stored numbers into their valid ranges,
 * while Write puts the members out as they are, so the two must agree on key names and on the
 * offset of the brightness and colour values. Presets change only the settings in memory; they
 * reach the profile with the next Write.
 */
#include "imaging/GazouSettings.h"

#include "platform/Profile.h"

#include <QString>
#include <algorithm>

namespace {

const QString SECTION = QStringLiteral("GazouDlg");

int Get(const char* key, int def)
{
    return Profile::GetInt(SECTION, QString::fromLatin1(key), def);
}

// The default is clamped too: a missing "TopCnt" has default 0 but reads as 3.
int GetIn(const char* key, int def, int lo, int hi)
{
    return std::clamp(Get(key, def), lo, hi);
}

// 0 stays 0, any other value is the control's other choice.
int GetSwitch(const char* key, int def)
{
    return Get(key, def) != 0 ? 1 : 0;
}

void Put(const char* key, int value)
{
    Profile::WriteInt(SECTION, QString::fromLatin1(key), value);
}

COLORREF GetColor(const QString& key, COLORREF def)
{
    return Profile::GetColor(SECTION, key, def);
}

// Written as a signed 32-bit decimal, so a value with the top bit set comes out negative:
// 0xFFFFFFFF is stored as -1.
void PutColor(const QString& key, COLORREF value)
{
    Profile::WriteString(SECTION, key, QString::number(static_cast<long>(static_cast<int32_t>(value))));
}

} // namespace

void GazouSettings::Read()
{
    nSelShape = GetIn("SelShape", 0, 0, 3);
    nTopCnt = GetIn("TopCnt", 0, 3, 80);
    // A job out of range falls back to 0 instead of the nearest limit: 12 gives 0, not 9.
    nJob = Get("Job", 0);
    if (nJob < 0 || nJob > 9)
        nJob = 0;
    nDelCol = GetSwitch("DelCol", 0);
    nBokashiFil = GetIn("BokashiFil", 0, 0, 3);
    nBokashiHani = GetSwitch("BokashiHani", 0);
    nBokashiPow = GetIn("BokashiPow", 2, 1, 10);
    nBokashiLen = GetIn("BokashiLen", 2, 1, 100);
    nBokashiGrade = GetSwitch("BokashiGrade", 0);
    nChangePos = GetIn("ChangePos", 2, 2, 6);
    nEdge = GetIn("Edge", 0, 0, 2);
    nPixelate = GetSwitch("Pixelate", 0);
    nTwist = GetIn("Twist", 0, 0, 2);
    nTwistOrg = GetSwitch("TwistOrg", 1);
    nColChange = GetSwitch("ColChange", 1);
    nGrayMin = GetIn("GrayMin", 0, 0, 255);
    nGrayMax = GetIn("GrayMax", 255, 0, 255);
    // Stored as 0..254 with 127 as the neutral middle: a stored 200 gives 73. Write adds the 127
    // back.
    nBright = GetIn("Bright", 127, 0, 254) - 127;
    nColorR = GetIn("ColorR", 127, 0, 254) - 127;
    nColorG = GetIn("ColorG", 127, 0, 254) - 127;
    nColorB = GetIn("ColorB", 127, 0, 254) - 127;
    nEdgePow = GetIn("EdgePow", 1, 1, 10);
    // The lower limit depends on nPixelate, which must therefore be read before this line: a
    // stored 3 stays 3 for mosaic but becomes 5 for crystal.
    nPixelateSize = GetIn("PixelateSize", 7, nPixelate ? 5 : 2, 50);
    nTwistPow = GetIn("TwistPow", 7, 1, 100);
    nTwistAmp = GetIn("TwistAmp", 10, 1, 100);
    nTwistRange = GetIn("TwistRange", 100, 10, 500);
    for (int i = 0; i < 6; ++i)
        anGradePos[static_cast<size_t>(i)] =
            std::clamp(Profile::GetInt(SECTION, QStringLiteral("GradePos%1").arg(i + 1), 128), 0, 255);
    for (int i = 0; i < 8; ++i) {
        // A COLORREF holds red in its low byte, so 255 is pure red; the ends default to black and
        // white.
        const COLORREF def = i == 0 ? 0 : i == 7 ? 0xFFFFFF : 255;
        acrGrade[static_cast<size_t>(i)] = GetColor(QStringLiteral("Grade%1").arg(i + 1), def);
    }
    crMae = GetColor(QStringLiteral("MaeCol"), 0xFFFFFF);
    crAto = GetColor(QStringLiteral("AtoCol"), 0xFFFFFF);
    crEtc = GetColor(QStringLiteral("EtcCol"), 0xFFFFFF);
}

void GazouSettings::Write() const
{
    Put("SelShape", nSelShape);
    Put("TopCnt", nTopCnt);
    Put("Job", nJob);
    Put("DelCol", nDelCol);
    Put("BokashiFil", nBokashiFil);
    Put("BokashiHani", nBokashiHani);
    Put("BokashiPow", nBokashiPow);
    Put("BokashiLen", nBokashiLen);
    Put("BokashiGrade", nBokashiGrade);
    Put("ChangePos", nChangePos);
    Put("Edge", nEdge);
    Put("Pixelate", nPixelate);
    Put("Twist", nTwist);
    Put("TwistOrg", nTwistOrg);
    Put("ColChange", nColChange);
    Put("GrayMin", nGrayMin);
    Put("GrayMax", nGrayMax);
    Put("Bright", nBright + 127);
    Put("ColorR", nColorR + 127);
    Put("ColorG", nColorG + 127);
    Put("ColorB", nColorB + 127);
    Put("EdgePow", nEdgePow);
    Put("PixelateSize", nPixelateSize);
    Put("TwistPow", nTwistPow);
    Put("TwistAmp", nTwistAmp);
    Put("TwistRange", nTwistRange);
    for (int i = 0; i < 6; ++i)
        Profile::WriteInt(SECTION, QStringLiteral("GradePos%1").arg(i + 1), anGradePos[static_cast<size_t>(i)]);
    for (int i = 0; i < 8; ++i)
        PutColor(QStringLiteral("Grade%1").arg(i + 1), acrGrade[static_cast<size_t>(i)]);
    PutColor(QStringLiteral("MaeCol"), crMae);
    PutColor(QStringLiteral("AtoCol"), crAto);
    PutColor(QStringLiteral("EtcCol"), crEtc);
}

// Nothing is clamped here, and with no stored placement all four values are 0, so a caller can
// meet a size of 0 x 0.
void GazouPlacement::Read()
{
    x = Get("LastPX", 0);
    y = Get("LastPY", 0);
    width = Get("LastSX", 0);
    height = Get("LastSY", 0);
}

void GazouPlacement::Write() const
{
    Put("LastPX", x);
    Put("LastPY", y);
    Put("LastSX", width);
    Put("LastSY", height);
}

void ApplyGradePreset(GazouSettings& s, int nItem)
{
    auto& c = s.acrGrade;
    switch (nItem) {
    case 1:
        // Gives 36, 72, 108, 144, 180 and 216, which cut 0..255 into seven nearly equal parts.
        for (int i = 0; i < 6; ++i)
            s.anGradePos[static_cast<size_t>(i)] = 36 * (i + 1);
        break;
    case 2:
        // Each channel is mirrored on its own, so applying this twice brings plain RGB colours
        // back.
        for (COLORREF& cr : c)
            cr = RGB(255 - GetRValue(cr), 255 - GetGValue(cr), 255 - GetBValue(cr));
        break;
    case 3:
        // Only the colours turn round; anGradePos keeps its order.
        std::reverse(c.begin(), c.end());
        break;
    case 4:
        c = {RGB(255, 0, 0), RGB(255, 128, 0), RGB(255, 0, 255), RGB(0, 255, 0),
             RGB(0, 255, 255), RGB(0, 0, 255), RGB(128, 0, 255), RGB(255, 0, 128)};
        break;
    case 5:
        c = {RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 113, 0), RGB(0, 178, 0),
             RGB(255, 255, 0), RGB(255, 130, 0), RGB(255, 0, 0), RGB(255, 231, 255)};
        break;
    default:
        break;
    }
}
