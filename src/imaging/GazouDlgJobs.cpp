// The image-processing dialog's jobs: the controls of the current job, the option and
// slider handlers, and computing a job into the preview or the work image.
#include "imaging/GazouDlg.h"

#include "imaging/GazouImages.h"
#include "imaging/GazouJobs.h"
#include "platform/BuddySpinBox.h"
#include "platform/ColorPickButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

namespace {

// Turns a click or a slider move into a changed setting, matching controls and a new preview. The
// handlers write into m_s, switch the current job when the control belongs to another one, and let
// UpdateJobControls show the sliders and colour buttons that fit. A table built afresh from the
// settings ties a slider row to its range and its setting, and both showing and reading a slider
// go through it. RunJob computes from m_work into a separate buffer, so previews do not add up;
// m_work changes only when a job is applied.
struct SliderRowSetting {
    QString left;
    int lo;
    int hi;
    // Points into the GazouSettings given to SliderRowsOf, so a row may be used only while that
    // object lives.
    int* setting;
};

std::vector<SliderRowSetting> SliderRowsOf(GazouSettings& s)
{
    auto one = [](const char* left, int lo, int hi, int* setting) {
        return std::vector<SliderRowSetting>{{QString::fromUtf8(left), lo, hi, setting}};
    };
    switch (s.nJob) {
    case JOB_BLUR:
        // Filter 3 is tested before the gradation flag: it keeps its length slider even when
        // nBokashiGrade is set, while the other filters lose theirs.
        if (s.nBokashiFil == 3)
            return one("長さ： 1", 1, 100, &s.nBokashiLen);
        if (s.nBokashiGrade)
            return {};
        return one("強さ： 1", 1, 10, &s.nBokashiPow);
    case JOB_REDUCE:
        if (s.nDelCol == 0)
            return {};
        return {{QStringLiteral("最小値： 0"), 0, 255, &s.nGrayMin}, {QStringLiteral("最大値： 0"), 0, 255, &s.nGrayMax}};
    case JOB_BRIGHTNESS:
        return one("明るさ：-127", -127, 127, &s.nBright);
    case JOB_COLOR:
        return {{QStringLiteral("赤：-127"), -127, 127, &s.nColorR},
                {QStringLiteral("緑：-127"), -127, 127, &s.nColorG},
                {QStringLiteral("青：-127"), -127, 127, &s.nColorB}};
    case JOB_GRADIENT: {
        std::vector<SliderRowSetting> rows;
        // The clamp keeps the rows within the six sliders. With nChangePos 4 the rows are 位置1 to
        // 位置4, bound to anGradePos[0] to [3].
        for (int i = 0; i < std::clamp(s.nChangePos, 2, 6); ++i)
            rows.push_back({QStringLiteral("位置%1： 0").arg(i + 1), 0, 255, &s.anGradePos[static_cast<size_t>(i)]});
        return rows;
    }
    case JOB_EDGE:
        return one("強さ： 1", 1, 10, &s.nEdgePow);
    case JOB_PIXELATE:
        // Both kinds share one setting but not its lower end: a mosaic size of 3 becomes 5 when
        // UpdateJobControls clamps it for the other kind.
        return s.nPixelate ? one("サイズ：5", 5, 50, &s.nPixelateSize) : one("サイズ：2", 2, 50, &s.nPixelateSize);
    case JOB_DISTORT:
        if (s.nTwist != 2)
            return one("強さ： 1", 1, 100, &s.nTwistPow);
        return {{QStringLiteral("波長： 1"), 1, 100, &s.nTwistPow},
                {QStringLiteral("振幅： 1"), 1, 100, &s.nTwistAmp},
                {QStringLiteral("範囲： 10"), 10, 500, &s.nTwistRange}};
    default:
        return {};
    }
}

} // namespace

// setChecked does not emit clicked, so OnOption is not entered again. The sliders are left as they
// were; callers follow with UpdateJobControls.
void CGazouDlg::SelectJob(int nJob)
{
    m_s.nJob = std::clamp(nJob, 0, JOB_COUNT - 1);
    for (int i = 0; i < JOB_COUNT; ++i)
        static_cast<QAbstractButton*>(m_controls[JOB_RADIO_FIRST + i])->setChecked(i == m_s.nJob);
}

void CGazouDlg::SetSliderRow(int nRow, const QString& left, int lo, int hi, int value)
{
    QSlider* slider = m_sliders[nRow];
    // Without the block, a new range could move the old value and call OnSlider, which would store
    // it: a slider at 100 given the range 1 to 10 would report 10. The value label is therefore
    // written here too.
    const QSignalBlocker block(slider);
    m_sliderLeft[nRow]->setText(left);
    slider->setRange(lo, hi);
    slider->setValue(value);
    m_sliderRight[nRow]->setText(QString::number(hi));
    m_sliderValue[nRow]->setText(QStringLiteral("(%1)").arg(value));
}

void CGazouDlg::UpdateJobControls()
{
    m_controls[1055]->hide();
    const std::vector<SliderRowSetting> rows = SliderRowsOf(m_s);
    for (int r = 0; r < 6; ++r) {
        const bool used = r < static_cast<int>(rows.size());
        if (used) {
            const SliderRowSetting& shown = rows[static_cast<size_t>(r)];
            *shown.setting = std::clamp(*shown.setting, shown.lo, shown.hi);
            SetSliderRow(r, shown.left, shown.lo, shown.hi, *shown.setting);
        }
        for (QWidget* w : {static_cast<QWidget*>(m_sliderLeft[r]), static_cast<QWidget*>(m_sliders[r]),
                           static_cast<QWidget*>(m_sliderRight[r]), static_cast<QWidget*>(m_sliderValue[r])})
            w->setVisible(used);
    }
    const bool gradient = m_s.nJob == JOB_GRADIENT;
    // The count is the change points plus black and white. With 2 points the buttons 0 to 3 show,
    // so white's colour sits at index nChangePos + 1, here 3, and not always in the last button.
    const int nColours = std::clamp(m_s.nChangePos, 2, 6) + 2;
    for (int i = 0; i < 8; ++i) {
        auto* button = static_cast<ColorPickButton*>(m_controls[GRADE_BUTTON_IDS[i]]);
        button->SetColor(m_s.acrGrade[static_cast<size_t>(i)]);
        button->setVisible(gradient && i < nColours);
    }
    m_controls[1055]->setVisible(gradient && m_s.nChangePos == 6);
    m_controls[1001]->setEnabled(m_s.nBokashiFil != 3);
    const bool allColours = m_s.nColChange != 0;
    m_controls[1039]->setVisible(allColours);
    m_controls[1021]->setVisible(allColours);
}

bool CGazouDlg::IsSlowPreview() const
{
    return (m_s.nJob == JOB_BLUR && m_s.nBokashiFil == 3) || m_s.nJob == JOB_EDGE ||
           (m_s.nJob == JOB_PIXELATE && m_s.nPixelate == 1);
}

int* CGazouDlg::SliderSetting(int nRow)
{
    std::vector<SliderRowSetting> rows = SliderRowsOf(m_s);
    return nRow < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(nRow)].setting : nullptr;
}

// Runs on every value change and again on release. For a slow preview dragged from 10 to 40, the
// moves only update the label; the release finds 10 stored, writes 40 and runs the job once. Arrow
// keys do not hold the slider down, so they preview at once.
void CGazouDlg::OnSlider(int nRow, bool bReleased)
{
    const int value = m_sliders[nRow]->value();
    m_sliderValue[nRow]->setText(QStringLiteral("(%1)").arg(value));
    int* setting = SliderSetting(nRow);
    if (!setting)
        return;
    if (bReleased) {
        // A slow preview takes the value when the slider is let go.
        if (!IsSlowPreview() || *setting == value)
            return;
    } else if (IsSlowPreview() && m_sliders[nRow]->isSliderDown()) {
        return;
    }
    *setting = value;
    RunJob(true);
}

void CGazouDlg::OnOption(int nID)
{
    enum Preview { NONE, WORK, BLUR, JOB };
    // The setting is stored and the job selected before UpdateJobControls, because the slider rows
    // depend on both. Clicking 1047 during another job stores filter 3, selects the blur, shows
    // the length slider and then previews.
    auto set = [this](int* setting, int value, int nJob, Preview preview) {
        if (setting)
            *setting = value;
        if (m_s.nJob != nJob)
            SelectJob(nJob);
        UpdateJobControls();
        if (preview == WORK)
            ShowWorkInPreview();
        else if (preview == BLUR || preview == JOB)
            RunJob(true);
    };
    if (nID >= JOB_RADIO_FIRST && nID < JOB_RADIO_FIRST + JOB_COUNT) {
        // Trimming previews at once; choosing another job shows the unchanged work image until one
        // of its controls is used.
        const int nJob = nID - JOB_RADIO_FIRST;
        set(nullptr, 0, nJob, nJob == JOB_TRIM ? JOB : WORK);
        return;
    }
    switch (nID) {
    case 1010: set(&m_s.nDelCol, 0, JOB_REDUCE, WORK); break;
    case 1011: set(&m_s.nDelCol, 1, JOB_REDUCE, WORK); break;
    case 1012: set(&m_s.nBokashiHani, 0, JOB_BLUR, BLUR); break;
    case 1014: set(&m_s.nBokashiHani, 1, JOB_BLUR, BLUR); break;
    case 1042: set(&m_s.nBokashiFil, 0, JOB_BLUR, BLUR); break;
    case 1043: set(&m_s.nBokashiFil, 1, JOB_BLUR, BLUR); break;
    case 1044: set(&m_s.nBokashiFil, 2, JOB_BLUR, BLUR); break;
    case 1047: set(&m_s.nBokashiFil, 3, JOB_BLUR, BLUR); break;
    case 1001: set(&m_s.nBokashiGrade, m_s.nBokashiGrade ? 0 : 1, JOB_BLUR, BLUR); break;
    case 1036: set(&m_s.nEdge, 0, JOB_EDGE, WORK); break;
    case 1037: set(&m_s.nEdge, 1, JOB_EDGE, WORK); break;
    case 1038: set(&m_s.nEdge, 2, JOB_EDGE, WORK); break;
    case 1045: set(&m_s.nPixelate, 0, JOB_PIXELATE, WORK); break;
    case 1046: set(&m_s.nPixelate, 1, JOB_PIXELATE, WORK); break;
    case 1049: set(&m_s.nTwist, 0, JOB_DISTORT, WORK); break;
    case 1050: set(&m_s.nTwist, 1, JOB_DISTORT, WORK); break;
    case 1062: set(&m_s.nTwist, 2, JOB_DISTORT, WORK); break;
    case 1003: set(&m_s.nTwistOrg, m_s.nTwistOrg ? 0 : 1, JOB_DISTORT, NONE); break;
    case 1051: set(&m_s.nColChange, 0, JOB_REPLACE, WORK); break;
    case 1052: set(&m_s.nColChange, 1, JOB_REPLACE, WORK); break;
    default: break;
    }
}

void CGazouDlg::OnReplaceColor(int nID)
{
    const COLORREF cr = static_cast<ColorPickButton*>(m_controls[nID])->GetColor();
    (nID == 1013 ? m_s.crMae : nID == 1015 ? m_s.crAto : m_s.crEtc) = cr;
    if (m_s.nJob != JOB_REPLACE)
        SelectJob(JOB_REPLACE);
    UpdateJobControls();
    RunJob(true);
}

void CGazouDlg::OnGradeColor(int nIndex)
{
    m_s.acrGrade[static_cast<size_t>(nIndex)] =
        static_cast<ColorPickButton*>(m_controls[GRADE_BUTTON_IDS[nIndex]])->GetColor();
    // No job is selected here: UpdateJobControls shows these buttons only while the gradient is
    // the current job.
    RunJob(true);
}

void CGazouDlg::OnGradePreset(int nItem)
{
    if (nItem <= 0)
        return;
    ApplyGradePreset(m_s, nItem);
    UpdateJobControls();
    RunJob(true);
}

void CGazouDlg::OnChangePos(int nValue)
{
    m_s.nChangePos = std::clamp(nValue, 2, 6);
    if (m_s.nJob != JOB_GRADIENT)
        SelectJob(JOB_GRADIENT);
    UpdateJobControls();
}

void CGazouDlg::OnSelShapeChange(int nIndex)
{
    if (nIndex < 0)
        return;
    m_s.nSelShape = nIndex;
    const bool vertices = nIndex >= 2;
    m_controls[968]->setVisible(vertices);
    m_controls[1002]->setVisible(vertices);
}

void CGazouDlg::OnVertexCount()
{
    m_s.nTopCnt = std::clamp(static_cast<BuddySpinBox*>(m_controls[1002])->TypedValue(), MIN_VERTICES, MAX_VERTICES);
}

void CGazouDlg::SwitchOffTransparencyView()
{
    if (!m_bTransView)
        return;
    m_bTransView = false;
    update();
}

void CGazouDlg::ShowPreviewOf(const DibBuffer& image)
{
    m_previewSource = DibToImage(image);
    m_preview = StretchImage(m_previewSource, m_rcPreview.size(), m_crKey);
    update(m_rcPreview);
}

void CGazouDlg::ShowWorkInPreview()
{
    ShowPreviewOf(m_work);
}

// A failed job leaves the work image and the preview as they were. Nothing is recorded for undo
// here, so that is up to the caller.
void CGazouDlg::RunJob(bool bPreview)
{
    SwitchOffTransparencyView();
    if (m_s.nJob == JOB_TRIM && m_sel.nCount == 0) {
        m_preview = m_previewSource = QImage(); // a blank preview: nothing to trim
        update(m_rcPreview);
        return;
    }
    DibBuffer result;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BOOL ok = RunGazouJob(m_work, m_s, m_sel, m_crKey, FolderPath(), result);
    QApplication::restoreOverrideCursor();
    if (!ok || result.IsNull())
        return;
    if (!bPreview) {
        m_work = result;
        // m_workImage is the drawn copy of m_work and has to be renewed with it.
        m_workImage = DibToImage(m_work);
        // A picture without a key gets the trim's fill colour as its key. This comes after the
        // job, which ran with the old key, and before ShowPreviewOf, which stretches with the new
        // one.
        if (m_s.nJob == JOB_TRIM && m_crKey == CLR_NONE_VALUE)
            m_crKey = TrimFillColor(m_crKey);
        update();
    }
    ShowPreviewOf(result);
}
