// Pictures as last stretched to the boxes of the objects that show them. Stretching a
// photograph or a decorated text's picture to its box is the costliest step of drawing
// it, and an object that keeps its size and picture is stretched to the same pixels on
// every paint: the stretches are kept, a few dozen megabytes at most, the one unused
// longest given up first.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class StretchedPictures {
public:
    // What tells two stretches of one picture to one size and format apart: the
    // smoothing, the mirroring.
    static constexpr uint32_t kSharp = 0;
    static constexpr uint32_t kSmooth = 1;
    static constexpr uint32_t kMirroredH = 2;
    static constexpr uint32_t kMirroredV = 4;

    // Writes the picture stretched to the target's size into the target, from a kept
    // stretch or through fnStretch, which stretches it on the target's painter (left open
    // on the target: the stretch is kept as a copy).
    void Stretch(QImage& target, const QImage& picture, uint32_t variant, const std::function<void()>& fnStretch);

    // The picture stretched to `size` in `format`: the kept stretch, or the image fnStretch
    // makes, kept from then on. A null image when fnStretch makes none.
    QImage Stretched(const QImage& picture, QSize size, QImage::Format format, uint32_t variant,
                     const std::function<QImage()>& fnStretch);

    // Lets every kept stretch go (tests compare a stretch made afresh with one kept).
    void Forget();

    // TRUE when the stretch of the picture to `size` in `format` is kept.
    bool Has(const QImage& picture, QSize size, QImage::Format format, uint32_t variant);
    // How many stretches are kept: a paint that finds each of its stretches kept adds none.
    int Count() const { return static_cast<int>(m_kept.size()); }

    // A stretch made on a worker thread, for a paint made ahead of the user's: fnMake gets
    // the picture (its own reference to the pixels) and makes what the drawing would make
    // of it. Kept in the store once made.
    class Ahead {
    public:
        Ahead(const QImage& picture, uint32_t variant, std::function<QImage(const QImage&)> fnMake);
        // TRUE once the stretch is made (and kept, when there is one to keep).
        bool Done();

    private:
        struct Shared;
        std::shared_ptr<Shared> m_shared;
        QImage m_picture;
        uint32_t m_variant;
        bool m_bKept = false;
    };

private:
    struct Key {
        qint64 picture;
        QSize size;
        QImage::Format format;
        uint32_t variant;
        bool operator==(const Key& o) const
        {
            return picture == o.picture && size == o.size && format == o.format && variant == o.variant;
        }
    };
    struct Kept {
        Key key;
        QImage image;
        uint64_t used; // when it was last asked for: the longest unused goes first
    };

    const QImage* Find(const Key& key);
    void Keep(const Key& key, QImage image);

    std::vector<Kept> m_kept;
    qsizetype m_bytes = 0;
    uint64_t m_clock = 0;
};

// The editor's one store of stretches, shared by every object that draws a picture.
StretchedPictures& Stretched();
