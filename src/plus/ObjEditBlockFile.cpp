// Block files (".block": a 3-digit point count, then "%03d%03d" per point) and the
// preset blocks of the editor's block menu.
#include "plus/ObjEditFigure.h"

#include "platform/MessageBox.h"
#include "plus/PlusFiles.h"
#include "plus/PlusText.h"

#include <QFileInfo>
#include <algorithm>
#include <iterator>

namespace {

// Adds blocks to the figure and writes the selected one to a file. AddBlock is the common way in:
// a preset is copied from its table, while kind 0 goes through LoadBlockFile to AppendBlockText,
// which parses and checks the text. Both ways clear the selection and push an undo step before the
// points change; AddBlock then selects a point of the new block and refreshes the display. Saving
// runs the other way, from SelectedBlockText to the chosen file.
constexpr int CMD_SAVE_BLOCK = 724;
constexpr int CMD_ADD_BLOCK_FILE = 725;
constexpr int CMD_ADD_MINIMAL = 726;
constexpr int CMD_ADD_ELLIPSE = 728;

// The longest block file that can be appended: the count and 240 points.
constexpr qint64 MAX_BLOCK_FILE_BYTES = 3 + 6 * MAX_PLUS_POINTS;

// A start point, two controls and an end equal to the start, then two more copies of it: one cubic
// segment in 6 points. The 15-point tables below hold four segments the same way.
constexpr POINT MINIMAL_BLOCK[] = {{200, 100}, {300, 200}, {100, 200}, {200, 100}, {200, 100}, {200, 100}};
constexpr POINT SQUARE_BLOCK[] = {{100, 100}, {110, 100}, {190, 100}, {200, 100}, {200, 110},
                                  {200, 190}, {200, 200}, {190, 200}, {110, 200}, {100, 200},
                                  {100, 190}, {100, 110}, {100, 100}, {100, 100}, {100, 100}};
constexpr POINT ELLIPSE_BLOCK[] = {{100, 200}, {100, 130}, {150, 50},  {200, 50},  {250, 50},
                                   {300, 130}, {300, 200}, {300, 270}, {250, 350}, {200, 350},
                                   {150, 350}, {100, 270}, {100, 200}, {100, 200}, {100, 200}};

struct PresetBlock {
    const POINT* apt;
    int nCount;
};

PresetBlock PresetOfKind(int nKind)
{
    switch (nKind) {
    case 1: return {MINIMAL_BLOCK, int(std::size(MINIMAL_BLOCK))};
    case 2: return {SQUARE_BLOCK, int(std::size(SQUARE_BLOCK))};
    case 3: return {ELLIPSE_BLOCK, int(std::size(ELLIPSE_BLOCK))};
    default: return {nullptr, 0};
    }
}

QByteArray ThreeDigits(int v)
{
    // Each number must fill exactly three characters, because the reader finds values by offset: 7
    // becomes 007, 1200 becomes 999 and a negative value 000.
    return QByteArray::number(std::clamp(v, 0, 999)).rightJustified(3, '0');
}

PlusFileRequest BlockFileRequest(const QString& strTitle)
{
    return MakePlusFileRequest(strTitle, QStringLiteral("ブロックファイル(*.block)"), QStringLiteral("block"));
}

} // namespace

BOOL CObjEditFigure::RunBlockFileCommand(int nID)
{
    // Commands 726, 727 and 728 become kinds 1, 2 and 3, the cases of PresetOfKind.
    if (nID >= CMD_ADD_MINIMAL && nID <= CMD_ADD_ELLIPSE)
        AddBlock(nID - CMD_ADD_MINIMAL + 1);
    else if (nID == CMD_ADD_BLOCK_FILE)
        OnAddBlockFromFile();
    else if (nID == CMD_SAVE_BLOCK)
        SaveBlockFile();
    else
        return FALSE;
    return TRUE;
}

void CObjEditFigure::AddBlock(int nKind)
{
    if (CountBlocks() >= MAX_PLUS_BLOCKS) {
        ShowMessage(30326, m_pOwner, QString(), MB_ICONERROR);
        return;
    }
    const int before = m_nPoints;
    const PresetBlock preset = PresetOfKind(nKind);
    if (preset.apt) {
        if (m_nPoints + preset.nCount > MAX_PLUS_POINTS) {
            ShowMessage(30073, m_pOwner,
                        QStringLiteral("%1 >= %2(max)\n").arg(m_nPoints + preset.nCount).arg(MAX_PLUS_POINTS),
                        MB_ICONERROR);
            return;
        }
        ClearSelection();
        PushUndo();
        std::copy(preset.apt, preset.apt + preset.nCount, m_ptPoints + m_nPoints);
        m_nPoints += preset.nCount;
    } else if (LoadBlockFile() == 0) {
        return;
    }
    // The new block's first control point is the one to drag.
    m_abSelected[before + 1] = TRUE;
    m_nMainPoint = before + 1;
    UpdatePointCount();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnAddBlockFromFile()
{
    AddBlock(0);
}

int CObjEditFigure::LoadBlockFile()
{
    PlusFileRequest request = BlockFileRequest(QStringLiteral("ファイルを指定"));
    const QStringList chosen = AskPlusFiles(m_pOwner, request);
    if (chosen.isEmpty() || !QFileInfo::exists(chosen.constFirst()))
        return 0;
    QByteArray text;
    if (!ReadPlusFileText(m_pOwner, chosen.constFirst(), MAX_BLOCK_FILE_BYTES, text))
        return 0;
    return AppendBlockText(text);
}

int CObjEditFigure::AppendBlockText(const QByteArray& text)
{
    const int count = ReadPlusNumber(text, 0, 3);
    // A block takes whole triples and at least two of them; anything else is no block.
    if (count < 0 || (count > 0 && count < 6) || count % 3 != 0) {
        ShowMessage(30080, m_pOwner, QString(), MB_ICONERROR);
        return 0;
    }
    // Besides limiting the figure, this keeps count within apt, which the loop below fills: 234
    // points plus 6 make 240 and fit, 235 plus 6 do not.
    if (m_nPoints + count > MAX_PLUS_POINTS) {
        ShowMessage(30073, m_pOwner, QStringLiteral("%1 >= %2(max)\n").arg(m_nPoints + count).arg(MAX_PLUS_POINTS),
                    MB_ICONERROR);
        return 0;
    }
    POINT apt[MAX_PLUS_POINTS] = {};
    for (int k = 0; k < count; ++k) {
        // Point k has its x at offset 3 + 6k and its y at 6 + 6k, so point 2 is read at 15 and 18.
        // A negative result is raised to 0.
        apt[k].x = std::clamp(ReadPlusNumber(text, 3 + 6 * qsizetype(k), 3), 0, 999);
        apt[k].y = std::clamp(ReadPlusNumber(text, 6 + 6 * qsizetype(k), 3), 0, 999);
    }
    const std::vector<PlusBlockSpan> spans = ListPlusBlocks(apt, count);
    // The blocks must account for all the points: if 12 points yield a single block of 6 at the
    // start, covered is 6 and the file is refused.
    const int covered = spans.empty() ? 0 : spans.back().nStart + spans.back().nCount;
    if (covered != count) {
        ShowMessage(30079, m_pOwner, QString(), MB_ICONERROR);
        return 0;
    }
    // One file may hold several blocks, so the check in AddBlock, which asks for room for one, is
    // not enough.
    if (CountBlocks() + int(spans.size()) > MAX_PLUS_BLOCKS) {
        ShowMessage(30326, m_pOwner, QString(), MB_ICONERROR);
        return 0;
    }
    // The checks are all done by now, so a refused file leaves the points, the selection and the
    // undo steps as they were.
    ClearSelection();
    PushUndo();
    std::copy(apt, apt + count, m_ptPoints + m_nPoints);
    m_nPoints += count;
    return count;
}

QByteArray CObjEditFigure::SelectedBlockText() const
{
    POINT apt[MAX_PLUS_POINTS];
    const int n = GetBlockPoints(m_nSelBlock, apt, nullptr);
    if (n <= 0)
        return {};
    QByteArray text = ThreeDigits(n);
    for (int k = 0; k < n; ++k)
        text += ThreeDigits(apt[k].x) + ThreeDigits(apt[k].y);
    return text;
}

void CObjEditFigure::SaveBlockFile()
{
    // Built before the dialog, so no file name is asked for when there is no block to save.
    const QByteArray text = SelectedBlockText();
    if (text.isEmpty())
        return;
    PlusFileRequest request = BlockFileRequest(QStringLiteral("保存するファイルを指定"));
    request.bSave = true;
    request.strInitialName = QStringLiteral("無題");
    const QStringList chosen = AskPlusFiles(m_pOwner, request);
    if (chosen.isEmpty())
        return;
    WritePlusFileConfirmed(m_pOwner, chosen.constFirst(), text);
}
