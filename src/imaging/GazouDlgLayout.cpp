// Building the image-processing dialog's controls, tooltips and keys, and showing the
// stored settings in them.
#include "imaging/GazouDlg.h"

#include "platform/BuddySpinBox.h"
#include "platform/ColorPickButton.h"
#include "platform/WindowFit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace {

// Builds the dialog's widgets from tables, files them in m_controls under their numbers and
// connects their signals to the handlers. BuildControls has to run first, since the other
// functions look widgets up by number, mostly without a null check. ShowSettings then copies m_s
// into the controls without setting off the handlers that would write back or start a preview.
// NaturalSize measures the full layout and afterwards lowers the minimum sizes, so that
// PlaceWindow can fit the dialog to a smaller screen.
struct ToolButtonRow {
    int nID;
    QStyle::StandardPixmap icon;
    const char* text;
};

// BuildToolRow connects these numbers one by one after creating the buttons, so a new entry also
// needs its own connect there.
const ToolButtonRow TOOL_BUTTONS[] = {
    {1020, QStyle::SP_BrowserReload, "リセット"},   {1018, QStyle::SP_DialogYesButton, "全域"},
    {1041, QStyle::SP_ArrowBack, "直前解除"},       {1024, QStyle::SP_DialogResetButton, "全解除"},
    {1025, QStyle::SP_FileDialogDetailedView, "コピー"}, {1017, QStyle::SP_ArrowLeft, "アンドゥ"},
    {1019, QStyle::SP_ArrowRight, "リドゥ"},        {1053, QStyle::SP_DriveHDIcon, "黒透過"},
    {1054, QStyle::SP_DriveFDIcon, "白透過"},       {1056, QStyle::SP_DialogHelpButton, "ヘルプ"},
};

// Indexed by job number: entry i gets the control number JOB_RADIO_FIRST + i, so the order has to
// match the JOB_ constants.
const char* const JOB_NAMES[JOB_COUNT] = {"トリミング(&1)", "ボカシ(&2)",     "減色(&3)",       "明るさ(&4)",
                                          "色補正(&5)",     "グラデーション(&6)", "エッジ強調(&7)", "ピクセレート(&8)",
                                          "変形(&9)",       "色置換(&A)"};

struct OptionRow {
    int nID;
    const char* text;
    // True makes a check box that toggles by itself, false a radio button exclusive within its
    // family. The first entry decides for the whole family whether it gets a button group.
    bool bCheck;
};

// The option controls, one row per family in the order the job table lists them.
const std::vector<std::vector<OptionRow>> OPTION_FAMILIES = {
    {{1012, "範囲内(&I)", false}, {1014, "範囲外(&O)", false}},
    {{1042, "滑らか(&J)", false}, {1043, "すりガラス(&S)", false}, {1044, "単純ぶれ(&P)", false}, {1047, "放射ぶれ(&R)", false}},
    {{1001, "階調ボカシ(&D)", true}},
    {{1010, "256色(&X)", false}, {1011, "グレースケール(&G)", false}},
    {{1036, "輪郭(&L)", false}, {1037, "水平(&H)", false}, {1038, "垂直(&V)", false}},
    {{1045, "モザイク(&M)", false}, {1046, "水晶(&Q)", false}},
    {{1049, "膨張(&N)", false}, {1050, "収縮(&T)", false}, {1062, "波紋(&W)", false}},
    {{1003, "元画像を残す(&Z)", true}},
    {{1051, "単色置換(&E)", false}, {1052, "全色置換(&U)", false}},
};

struct SliderRowIds {
    int left, slider, right, value;
};
// Entry r belongs to m_sliders[r] and its labels, and to row r of the table SliderRowsOf returns.
// The numbers are irregular, so they cannot be computed from the row.
const SliderRowIds SLIDER_ROWS[6] = {{1016, 1007, 331, 964}, {1023, 1027, 1028, 965}, {1026, 1029, 334, 966},
                                     {1058, 1059, 335, 967}, {1065, 1066, 336, 969}, {1067, 1068, 337, 970}};

// The control number is kept as decimal text so that both columns share one type; AddToolTips
// converts it back.
const char* const TOOLTIPS[][2] = {
    {"1034", "【処理実行】\n保存対象イメージが、プレビューに\n表示されているイメージになるように\n処理を実行します。"},
    {"1020", "【リセット】\n原本イメージを読み直します。\n※ 現在までの変更はすべてなくなりますのでご注意ください。"},
    {"1018", "【全域選択】\n選択範囲をイメージの最大サイズに設定します。\n※ 他に選択があるときは、解除されます。\n(Ctrl+A)"},
    {"1041", "【直前選択解除】\n最後の選択を解除します。\n(BackSpace)"},
    {"1024", "【全選択解除】\nすべての選択を解除します。\n(Esc)"},
    {"1025", "【コピー】\n現在のイメージをクリップボードへコピーします。\n(Ctrl+C)"},
    {"1017", "【アンドゥ】\n元に戻す\n(Ctrl+Z)"},
    {"1019", "【リドゥ】\nやり直し\n(Ctrl+Y)"},
    {"1053", "【黒透過ファイル作成】\n保存対象イメージから\n黒色に近い色の程度で透過率を変えて\nアルファ値をセットしたファイルを\n作成します。"},
    {"1054", "【白透過ファイル作成】\n保存対象イメージから\n白色に近い色の程度で透過率を変えて\nアルファ値をセットしたファイルを\n作成します。"},
    {"1056", "【ヘルプ】\n取扱説明書を表示します。"},
    {"1047", "最初の選択範囲の内側または外側を放射状にボカシします。\n※ 選択範囲がないときは、イメージの中央から全体をボカシします。"},
    {"1001", "チェックがあるとき、\n指定範囲の内側または外側に向けて\n階調を付けてぼかします。"},
    {"1000", "現在の範囲選択数を表示しています。\n※ イメージ内をドラッグ＆ドロップして範囲を指定できます。"},
    {"1049", "最初の選択範囲の中央を中心にして\n全体にイメージを膨張させます。"},
    {"1050", "最初の選択範囲の中央を中心にして\n全体にイメージを収縮させます。"},
    {"1003", "チェックがあるとき、\n膨張・収縮によって生じた余白に元のイメージを残します。"},
    {"1051", "イメージ内の「前色」として指定した色を\n「後色」として指定した色に置換します。"},
    {"1052", "イメージ内の「前色」として指定した色を\n「後色」として指定した色に、\n「前色」以外の色を「前色以外」として\n指定した色に置換します。"},
    {"1013", "置換の対象となる色を指定してください。"},
    {"1015", "置換後の色を指定してください。"},
    {"1021", "置換の対象以外の色に適用する色を指定してください。"},
    {"1030", "イメージ内の色がRGB(0, 0, 0)のときに適用する色を指定してください。"},
    {"1031", "イメージ内の色が位置1のときに適用する色を指定してください。"},
    {"1032", "イメージ内の色が位置2のときに適用する色を指定してください。"},
    {"1033", "イメージ内の色が位置3のときに適用する色を指定してください。\n※ 変化地点が2点のときは、RGB(255, 255, 255)のときに適用する色になります。"},
    {"1060", "イメージ内の色が位置4のときに適用する色を指定してください。"},
    {"1061", "イメージ内の色が位置5のときに適用する色を指定してください。\n※ 変化地点が4点のときは、RGB(255, 255, 255)のときに適用する色になります。"},
    {"1063", "イメージ内の色が位置6のときに適用する色を指定してください。"},
    {"1064", "イメージ内の色がRGB(255, 255, 255)のときに適用する色を指定してください。"},
};

} // namespace

// A widget may be registered under two numbers, as the spin boxes are; both entries then point to
// the same widget. Registering a number again replaces its earlier widget.
void CGazouDlg::Register(int nID, QWidget* pWidget)
{
    m_controls[nID] = pWidget;
    // Controls a job hides keep their place, so the dialog does not jump as jobs change.
    QSizePolicy policy = pWidget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pWidget->setSizePolicy(policy);
}

QWidget* CGazouDlg::BuildToolRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (const ToolButtonRow& b : TOOL_BUTTONS) {
        auto* button = new QToolButton(row);
        button->setIcon(style()->standardIcon(b.icon));
        button->setText(QString::fromUtf8(b.text));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Without a focus policy a click on a tool button leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        Register(b.nID, button);
        layout->addWidget(button);
    }
    layout->addStretch();
    // There is nothing to undo or redo when the dialog is built.
    m_controls[1017]->setEnabled(false);
    m_controls[1019]->setEnabled(false);
    connect(static_cast<QToolButton*>(m_controls[1020]), &QToolButton::clicked, this, &CGazouDlg::OnReset);
    connect(static_cast<QToolButton*>(m_controls[1018]), &QToolButton::clicked, this, &CGazouDlg::OnSelectAll);
    connect(static_cast<QToolButton*>(m_controls[1041]), &QToolButton::clicked, this, &CGazouDlg::OnRemoveLastSelection);
    connect(static_cast<QToolButton*>(m_controls[1024]), &QToolButton::clicked, this, &CGazouDlg::ClearSelections);
    connect(static_cast<QToolButton*>(m_controls[1025]), &QToolButton::clicked, this, &CGazouDlg::OnCopy);
    connect(static_cast<QToolButton*>(m_controls[1017]), &QToolButton::clicked, this, &CGazouDlg::OnUndo);
    connect(static_cast<QToolButton*>(m_controls[1019]), &QToolButton::clicked, this, &CGazouDlg::OnRedo);
    connect(static_cast<QToolButton*>(m_controls[1053]), &QToolButton::clicked, this, [this] { OnTransparentFile(TRANSPARENT_BLACK); });
    connect(static_cast<QToolButton*>(m_controls[1054]), &QToolButton::clicked, this, [this] { OnTransparentFile(TRANSPARENT_WHITE); });
    connect(static_cast<QToolButton*>(m_controls[1056]), &QToolButton::clicked, this, [this] {
        // The hook is empty until the application installs it, and calling an empty std::function
        // throws.
        if (Hooks().fnShowManual)
            Hooks().fnShowManual(this, QStringLiteral("PictManual"));
    });
    return row;
}

QWidget* CGazouDlg::BuildJobPanel()
{
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(4, 4, 4, 4);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < JOB_COUNT; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(JOB_NAMES[i]), box);
        Register(JOB_RADIO_FIRST + i, radio);
        group->addButton(radio, i);
        grid->addWidget(radio, i / 5, i % 5);
        // clicked comes only from the user, unlike toggled, so SelectJob can check a radio button
        // without starting OnOption.
        connect(radio, &QRadioButton::clicked, this, [this, i] { OnOption(JOB_RADIO_FIRST + i); });
    }
    return box;
}

QWidget* CGazouDlg::BuildOptionPanel()
{
    auto* box = new QGroupBox(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    // The families by line, two short ones sharing a line, so the dialog fits a small screen.
    const std::vector<std::vector<size_t>> lines = {{0, 2}, {1}, {3, 5}, {4}, {6, 7}, {8}};
    // The numbers are indexes into OPTION_FAMILIES. Each of the nine families has to appear
    // exactly once: ShowSettings looks up the buttons without a check, so one left out here would
    // be a null pointer there. Adding a family means adding its index as well.
    for (const auto& families : lines) {
        auto* line = new QHBoxLayout;
        for (size_t f : families) {
            const auto& family = OPTION_FAMILIES[f];
            // All radio buttons share the parent box, and Qt would treat them as one exclusive
            // set. A group per family lets the blur range and the blur filter, for example, each
            // keep its own choice. Check boxes get no group because they toggle independently.
            auto* group = family.front().bCheck ? nullptr : new QButtonGroup(box);
            for (const OptionRow& o : family) {
                QAbstractButton* button = o.bCheck
                                              ? static_cast<QAbstractButton*>(new QCheckBox(QString::fromUtf8(o.text), box))
                                              : new QRadioButton(QString::fromUtf8(o.text), box);
                if (group)
                    group->addButton(button);
                Register(o.nID, button);
                line->addWidget(button);
                // The number is copied into the lambda, which outlives the loop variable.
                connect(button, &QAbstractButton::clicked, this, [this, id = o.nID] { OnOption(id); });
            }
            line->addSpacing(24);
        }
        line->addStretch();
        column->addLayout(line);
    }
    return box;
}

// Creates the rows without texts or ranges; SetSliderRow fills them in once the current job is
// known.
QWidget* CGazouDlg::BuildSliderRows()
{
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    for (int r = 0; r < 6; ++r) {
        m_sliderLeft[r] = new QLabel(panel);
        m_sliders[r] = new QSlider(Qt::Horizontal, panel);
        m_sliderRight[r] = new QLabel(panel);
        m_sliderValue[r] = new QLabel(panel);
        m_sliderLeft[r]->setMinimumWidth(80);
        m_sliderValue[r]->setMinimumWidth(40);
        Register(SLIDER_ROWS[r].left, m_sliderLeft[r]);
        Register(SLIDER_ROWS[r].slider, m_sliders[r]);
        Register(SLIDER_ROWS[r].right, m_sliderRight[r]);
        Register(SLIDER_ROWS[r].value, m_sliderValue[r]);
        grid->addWidget(m_sliderLeft[r], r, 0);
        grid->addWidget(m_sliders[r], r, 1);
        grid->addWidget(m_sliderRight[r], r, 2);
        grid->addWidget(m_sliderValue[r], r, 3);
        // Both signals reach OnSlider: the first follows the value as it moves, the second tells
        // it that the slider was let go, which is when a slow preview is computed.
        connect(m_sliders[r], &QSlider::valueChanged, this, [this, r] { OnSlider(r, false); });
        connect(m_sliders[r], &QSlider::sliderReleased, this, [this, r] { OnSlider(r, true); });
    }
    return panel;
}

QWidget* CGazouDlg::BuildGradientPanel()
{
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* line = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("階調変化位置数："), panel);
    Register(1057, label);
    auto* changePos = new BuddySpinBox(panel);
    changePos->SetStepRange(2, 6);
    // Only the arrows change the count: the text is not typed into.
    if (auto* text = changePos->findChild<QLineEdit*>())
        text->setReadOnly(true);
    Register(1004, changePos);
    Register(1069, changePos);
    // Connected after the range is set, so that a value moved by the new range cannot reach
    // OnChangePos. That handler would switch to the gradient job and touch controls not built yet.
    connect(changePos, &QSpinBox::valueChanged, this, [this](int v) { OnChangePos(v); });
    line->addWidget(label);
    line->addWidget(changePos);
    auto* presets = new QComboBox(panel);
    // The position in this list is the preset number handed to ApplyGradePreset, so the order
    // matters. The blank entry 0 stands for no preset, and OnGradePreset ignores it.
    for (const char* item : {" ", "位置均等", "色反転", "左右色交換", "レインボー色", "サーモグラフィー色"})
        presets->addItem(QString::fromUtf8(item));
    Register(1055, presets);
    // activated fires only on a choice by the user, also when the same entry is picked again, so a
    // preset can be applied twice in a row and ShowSettings can go back to the blank entry
    // unnoticed.
    connect(presets, &QComboBox::activated, this, [this](int item) { OnGradePreset(item); });
    line->addWidget(presets);
    line->addStretch();
    column->addLayout(line);
    auto* colours = new QHBoxLayout;
    for (int i = 0; i < 8; ++i) {
        auto* button = new ColorPickButton(panel);
        button->SetColumnsNumber(5);
        button->EnableAutomaticButton(QStringLiteral("自動"));
        Register(GRADE_BUTTON_IDS[i], button);
        colours->addWidget(button);
        // The index i is the place in acrGrade as well as in GRADE_BUTTON_IDS, so OnGradeColor
        // needs no lookup by number.
        connect(button, &ColorPickButton::colorChosen, this, [this, i] { OnGradeColor(i); });
    }
    colours->addStretch();
    column->addLayout(colours);
    auto* replace = new QHBoxLayout;
    const std::pair<int, const char*> replaceButtons[] = {{1013, "前色"}, {1015, "後色"}, {1021, "前色以外"}};
    for (const auto& [nID, text] : replaceButtons) {
        auto* caption = new QLabel(QString::fromUtf8(text), panel);
        // Only this caption is registered, because only the 前色以外 pair is shown and hidden, by
        // UpdateJobControls; the other two captions stay visible.
        if (nID == 1021)
            Register(1039, caption);
        if (nID == 1015)
            replace->addWidget(new QLabel(QStringLiteral("⇒"), panel));
        auto* button = new ColorPickButton(panel);
        button->SetColumnsNumber(5);
        Register(nID, button);
        replace->addWidget(caption);
        replace->addWidget(button);
        connect(button, &ColorPickButton::colorChosen, this, [this, id = nID] { OnReplaceColor(id); });
    }
    replace->addStretch();
    column->addLayout(replace);
    return panel;
}

void CGazouDlg::BuildControls()
{
    // The controls scroll in their own column, the image and its preview share the other
    // and the three buttons stay below both: however small the screen makes the dialog,
    // its buttons remain in view.
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    auto* top = new QHBoxLayout;
    page->addLayout(top, 1);
    m_pControlColumn = new QScrollArea(this);
    m_pControlColumn->setFrameShape(QFrame::NoFrame);
    // Lets the controls widen with the column; scroll bars appear only once the column is smaller
    // than the controls need.
    m_pControlColumn->setWidgetResizable(true);
    m_pControlColumn->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* controls = new QWidget(m_pControlColumn);
    auto* left = new QVBoxLayout(controls);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(BuildToolRow());

    auto* selLine = new QHBoxLayout;
    selLine->addWidget(new QLabel(QStringLiteral("選択形状："), this));
    auto* shapes = new QComboBox(this);
    // The position is stored as nSelShape: 0 and 1 have no vertex count, while 2 and 3 make
    // OnSelShapeChange show the vertex controls.
    for (const char* item : {"矩形", "楕円形", "多角形", "星形"})
        shapes->addItem(QString::fromUtf8(item));
    Register(1040, shapes);
    connect(shapes, &QComboBox::activated, this, [this](int index) { OnSelShapeChange(index); });
    selLine->addWidget(shapes);
    auto* vertexLabel = new QLabel(QStringLiteral("頂点数："), this);
    Register(968, vertexLabel);
    auto* vertices = new BuddySpinBox(this);
    vertices->SetStepRange(MIN_VERTICES, MAX_VERTICES);
    Register(1002, vertices);
    Register(1048, vertices);
    // Two signals lead to the same handler: one when typing ends, one for each change of value.
    // OnVertexCount reads and clamps the typed value afresh each time, so being called twice for
    // one edit changes nothing.
    connect(vertices, &QSpinBox::editingFinished, this, [this] { OnVertexCount(); });
    connect(vertices, &QSpinBox::valueChanged, this, [this] { OnVertexCount(); });
    selLine->addWidget(vertexLabel);
    selLine->addWidget(vertices);
    selLine->addWidget(new QLabel(QStringLiteral("選択数："), this));
    auto* count = new QLineEdit(this);
    // Display only: the field shows the selection list's count text.
    count->setReadOnly(true);
    count->setAlignment(Qt::AlignCenter);
    count->setMaximumWidth(80);
    Register(1000, count);
    selLine->addWidget(count);
    selLine->addStretch();
    left->addLayout(selLine);

    left->addWidget(BuildJobPanel());
    left->addWidget(BuildOptionPanel());
    left->addWidget(BuildSliderRows());
    left->addWidget(BuildGradientPanel());
    left->addStretch();
    m_pControlColumn->setWidget(controls);
    top->addWidget(m_pControlColumn);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("[ 保存対象イメージ ]"), this));
    auto* imageFrame = new QFrame(this);
    imageFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    imageFrame->setMinimumSize(IMAGE_FRAME_MIN);
    // Mouse events over the frame pass through to the dialog, whose own handlers drag the
    // selections. Without this the frame would be the target under the cursor.
    imageFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Register(1008, imageFrame);
    right->addWidget(imageFrame, 1);
    right->addWidget(new QLabel(QStringLiteral("[ プレビュー ]"), this));
    auto* previewFrame = new QFrame(this);
    previewFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The preview keeps its size when the dialog is resized; the stretch factor of 1 gives the
    // spare height to the image frame above.
    previewFrame->setFixedSize(240, 170);
    previewFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    Register(1009, previewFrame);
    right->addWidget(previewFrame);
    top->addLayout(right, 1);

    auto* buttons = new QHBoxLayout;
    const std::pair<int, const char*> bottom[] = {{1034, "処理実行(&Y)"}, {1, "保存して終了(&K)"}, {2, "中止(&C)"}};
    // Runs parallel to the array above: icon i belongs to button i.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaPlay, QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(style()->standardIcon(icons[i]), QString::fromUtf8(bottom[i].second), this);
        // Push buttons in a QDialog are auto-default, so the one with the focus would take the
        // Enter key. Switching that off leaves button 1, made the default below, as the only one.
        button->setAutoDefault(false);
        Register(bottom[i].first, button);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    static_cast<QPushButton*>(m_controls[1])->setDefault(true);
    connect(static_cast<QPushButton*>(m_controls[1034]), &QPushButton::clicked, this, &CGazouDlg::OnRun);
    connect(static_cast<QPushButton*>(m_controls[1]), &QPushButton::clicked, this, &CGazouDlg::OnOK);
    connect(static_cast<QPushButton*>(m_controls[2]), &QPushButton::clicked, this, &CGazouDlg::OnCancel);
    page->addLayout(buttons);
}

// Raises the minimum sizes for the measurement, takes the size the layout then needs, and lowers
// them again. The dialog itself is left at the natural size; the caller gets that size back.
QSize CGazouDlg::NaturalSize()
{
    // The size that shows every control without scrolling and the image at its usual
    // size; the column may then be narrowed and shortened down to a few rows.
    const QWidget* controls = m_pControlColumn->widget();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The width of a scroll bar is added so that a vertical bar does not cut into the controls and
    // call up a horizontal one.
    m_pControlColumn->setMinimumSize(controls->sizeHint() + QSize(bar, 0));
    GetDlgItem(1008)->setMinimumSize(IMAGE_FRAME_NATURAL);
    adjustSize();
    const QSize natural = size();
    m_pControlColumn->setMinimumSize(CONTROL_COLUMN_MIN);
    GetDlgItem(1008)->setMinimumSize(IMAGE_FRAME_MIN);
    // Applies the lowered minimums at once. Otherwise the layout would hold the dialog to the
    // large minimum until its next pass, and a resize to a smaller size would not take effect.
    layout()->activate();
    return natural;
}

void CGazouDlg::AddToolTips()
{
    for (const auto& row : TOOLTIPS) {
        // A number without a registered control is skipped.
        if (QWidget* w = GetDlgItem(QString::fromLatin1(row[0]).toInt()))
            w->setToolTip(QString::fromUtf8(row[1]));
    }
}

// Key events go to the widget with the focus, so the filter has to sit on every child and not just
// on the dialog. Only children that exist at the time of the call are found; widgets made later
// need their own installEventFilter.
void CGazouDlg::InstallKeyFilter()
{
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void CGazouDlg::ShowSettings()
{
    static_cast<QLineEdit*>(m_controls[1000])->setText(m_sel.CountText());
    static_cast<QComboBox*>(m_controls[1040])->setCurrentIndex(m_s.nSelShape);
    static_cast<QComboBox*>(m_controls[1055])->setCurrentIndex(0);
    {
        auto* vertices = static_cast<QSpinBox*>(m_controls[1002]);
        // setValue emits valueChanged for changes made by the program too. The block keeps
        // OnVertexCount from writing back into the setting that is just being shown.
        const QSignalBlocker block(vertices);
        vertices->setValue(m_s.nTopCnt);
    }
    // Called by hand because setCurrentIndex does not emit activated; it shows or hides the vertex
    // controls for the stored shape.
    OnSelShapeChange(m_s.nSelShape);
    // Radio buttons and check boxes are both QAbstractButton, so one cast serves them all.
    // setChecked does not emit clicked, and OnOption stays out of it.
    auto check = [this](int nID, bool on) { static_cast<QAbstractButton*>(m_controls[nID])->setChecked(on); };
    check(m_s.nDelCol ? 1011 : 1010, true);
    check(m_s.nBokashiHani ? 1014 : 1012, true);
    // The setting is used directly as an index, so it has to lie within 0 to 3, and nEdge and
    // nTwist below within 0 to 2. Filter 3, for example, checks button 1047.
    check(std::array<int, 4>{1042, 1043, 1044, 1047}[static_cast<size_t>(m_s.nBokashiFil)], true);
    check(1001, m_s.nBokashiGrade != 0);
    check(std::array<int, 3>{1036, 1037, 1038}[static_cast<size_t>(m_s.nEdge)], true);
    check(m_s.nPixelate ? 1046 : 1045, true);
    check(std::array<int, 3>{1049, 1050, 1062}[static_cast<size_t>(m_s.nTwist)], true);
    check(1003, m_s.nTwistOrg != 0);
    check(m_s.nColChange ? 1052 : 1051, true);
    {
        auto* changePos = static_cast<QSpinBox*>(m_controls[1004]);
        // Without the block a stored blur job would be lost on showing the settings: setValue
        // would call OnChangePos, which selects the gradient.
        const QSignalBlocker block(changePos);
        changePos->setValue(m_s.nChangePos);
    }
    static_cast<ColorPickButton*>(m_controls[1013])->SetColor(m_s.crMae);
    static_cast<ColorPickButton*>(m_controls[1015])->SetColor(m_s.crAto);
    static_cast<ColorPickButton*>(m_controls[1021])->SetColor(m_s.crEtc);
    // Comes last: SelectJob brings the job number into range, and UpdateJobControls then builds
    // the sliders and the visible colour buttons from the job and its options.
    SelectJob(m_s.nJob);
    UpdateJobControls();
}

void CGazouDlg::PlaceWindow()
{
    GazouPlacement placement;
    placement.Read();
    // A size of 0 by 0 counts as no stored placement, and the window is centred at its present
    // size.
    if (placement.width == 0 && placement.height == 0) {
        FitWindowToScreen(this, WindowPlace::Centre);
        return;
    }
    move(placement.x, placement.y);
    // A stored size below the minimum is raised, each side by itself: with a minimum of 700 by
    // 500, a stored 600 by 800 becomes 700 by 800. A width of 0 leaves the present size alone and
    // uses only the position.
    if (placement.width != 0)
        resize(std::max(placement.width, m_minSize.width()), std::max(placement.height, m_minSize.height()));
    // Fitting follows the move and the resize so that it works on the final rectangle, which may
    // come from a larger or differently arranged screen.
    FitWindowToScreen(this, WindowPlace::Keep);
}
