// Pictures are decoded in decoding processes under limits the kernel keeps. A process
// that runs out of its memory or its time, dies or answers what no decoder answers costs
// that one picture, refused with the cause; the next picture is decoded by a fresh one.
#include "platform/DecodingProcess.h"

#include "platform/DecodingProtocol.h"
#include "platform/FileCause.h"
#include "platform/Picture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QImage Gradient(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    return image;
}

class DecodingProcessTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Misbehave({});
        DecodingLimits::s_nCpuSeconds = m_seconds;
    }
    // Decoding processes started from now on misbehave so (empty: they decode).
    static void Misbehave(const QByteArray& fault)
    {
        if (fault.isEmpty())
            qunsetenv(decoding::FAULT_VARIABLE);
        else
            qputenv(decoding::FAULT_VARIABLE, fault);
        EndDecodingProcesses();
    }

    const int m_seconds = DecodingLimits::s_nCpuSeconds;
};

} // namespace

TEST_F(DecodingProcessTest, AFailingProcessCostsThePictureARefusalWithItsCause)
{
    const QImage image = Gradient(40, 30);
    const QByteArray png = Encoded(image, "PNG");
    DecodingLimits::s_nCpuSeconds = 1;
    // What the claim of a 32-bit picture of 40 x 30 lets its decoding take.
    const qint64 allowed = 2 * 40 * 30 * 4 + DecodingLimits::MARGIN;
    struct Case {
        const char* fault;
        QString cause;
    };
    const Case cases[] = {
        {"memory", QString::fromUtf8("画像の展開が使えるメモリ %1 を超えたため、打ち切りました").arg(SizeWithin(allowed))},
        {"time", QString::fromUtf8("画像の展開が 1 秒を超えたため、打ち切りました")},
        {"crash", QString::fromUtf8("画像を展開する処理が異常終了しました")},
        {"garbage", QString::fromUtf8("画像を展開する処理から正しくない結果が返りました")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Misbehave(c.fault);
        QString cause;
        EXPECT_TRUE(DecodeLimitedImage(png, nullptr, &cause).isNull());
        EXPECT_EQ(cause, c.cause) << cause.toStdString();
        EXPECT_EQ(Picture::FromStream(png), nullptr);
        // The next picture, once processes decode again.
        Misbehave({});
        const QImage decoded = DecodeLimitedImage(png, nullptr, &cause);
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image);
    }
}

// A process whose answer was garbage is not asked again: it may go on answering, and the
// next picture would be given what it answered to the last one (here each process
// answers garbage, then decodes and answers again). Every picture gets its own refusal.
TEST_F(DecodingProcessTest, AProcessThatAnsweredGarbageIsNotAskedAgain)
{
    Misbehave("twice");
    for (int side : {40, 30, 20}) {
        SCOPED_TRACE(side);
        QString cause;
        EXPECT_TRUE(DecodeLimitedImage(Encoded(Gradient(side, side), "PNG"), nullptr, &cause).isNull());
        EXPECT_EQ(cause, QString::fromUtf8("画像を展開する処理から正しくない結果が返りました")) << cause.toStdString();
    }
}

// A process kept warm for the next picture gives each its own time: pictures that take
// together several times what one may take are all decoded, one after another by one
// process (here each made to take 0.4 s of processor time, 1 s allowed).
TEST_F(DecodingProcessTest, AWarmProcessLimitsEachPictureNotItsLifetime)
{
    DecodingLimits::s_nCpuSeconds = 1;
    const QImage image = Gradient(40, 30);
    const QByteArray png = Encoded(image, "PNG");
    Misbehave("slow");
    for (int i = 0; i < 8; ++i) {
        QString cause;
        const QImage decoded = DecodeLimitedImage(png, nullptr, &cause);
        ASSERT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image) << i << ": " << cause.toStdString();
    }
}

// What comes back beside the pixels: the colour table and the pixel density, as the
// decoder made them; no text.
TEST_F(DecodingProcessTest, TheImageComesBackWithWhatTheDecoderMadeBesideItsPixels)
{
    QImage indexed = Gradient(33, 17).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    indexed.setDotsPerMeterX(3780);
    indexed.setDotsPerMeterY(2000);
    indexed.setText("Comment", "not kept");
    const QImage decoded = DecodeLimitedImage(Encoded(indexed, "PNG"));
    ASSERT_FALSE(decoded.isNull());
    EXPECT_EQ(decoded.format(), QImage::Format_Indexed8);
    EXPECT_EQ(decoded.colorTable(), indexed.colorTable());
    EXPECT_EQ(decoded, indexed);
    EXPECT_EQ(decoded.dotsPerMeterX(), 3780);
    EXPECT_EQ(decoded.dotsPerMeterY(), 2000);
    EXPECT_TRUE(decoded.textKeys().isEmpty());
}
