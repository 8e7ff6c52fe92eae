#include "TestSupport.h"

#include "document/Records.h"
#include "platform/Profile.h"

#include <QFile>

MessageRecorder::MessageRecorder(int answer_) : answer(answer_)
{
    SetMessageSink([this](int id, const QString& detail, unsigned flags) {
        messages.push_back({id, detail, flags});
        return answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageSink({});
}

bool MessageRecorder::Has(int id) const
{
    for (const auto& m : messages)
        if (m.id == id)
            return true;
    return false;
}

void IsolatedTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    qputenv("TESSALINE_CONFIG_DIR", m_dir.filePath("config").toLocal8Bit());
    qputenv("TMPDIR", m_dir.filePath("tmp").toLocal8Bit());
    QDir().mkpath(m_dir.filePath("tmp"));
    Profile::Reset();
}

void IsolatedTest::TearDown()
{
    Profile::Reset();
}

QByteArray ReadFixture(const QString& name)
{
    QFile f(QString(TESSALINE_FIXTURES) + "/" + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void MakeFreeArc(ObjectRecord& o, int id, int kind, POINT s, POINT e)
{
    o = ObjectRecord{};
    o.nKind = OBJ_ARC;
    o.nId = id;
    o.nArcKind = kind;
    o.aptEnd[0] = s;
    o.aptEnd[1] = e;
    o.anEndObjectId[0] = o.anEndObjectId[1] = -1;
    o.anEndPoint[0] = o.anEndPoint[1] = FREE_END_POINT;
    o.crLine = 0x000000;
    o.nLineWidth = 1;
    o.nLineStyle = LINE_SOLID;
    o.nLineCap = LINECAP_FLAT;
    o.nLineJoin = LINEJOIN_MITER;
    o.nRoundRadius = 50;
    o.fillFace.crFill = CLR_NONE_VALUE;
    for (ArcEnd& end : o.aArcEnd) {
        end.nKind = ARCEND_NONE;
        end.crFill = CLR_NONE_VALUE;
        end.crLine = CLR_NONE_VALUE;
    }
}

void MakePlainNode(ObjectRecord& o, int id, int shape, int x, int y, int halfW, int halfH)
{
    o = ObjectRecord{};
    o.nKind = OBJ_NODE;
    o.nId = id;
    o.nShape = shape;
    o.xCenter = x;
    o.yCenter = y;
    o.nHalfWidth = halfW;
    o.nHalfHeight = halfH;
    o.fillFace.nFillKind = FILL_NONE;
    o.fillFace.crFill = CLR_NONE_VALUE;
    o.fillFace.nGradePattern = -1;
    o.crLine = CLR_NONE_VALUE;
    o.nLineWidth = 1;
    o.crShade = CLR_NONE_VALUE;
    o.crShadow = CLR_NONE_VALUE;
    o.crTransparent = CLR_NONE_VALUE;
}
