// Why a decoding of picture bytes gave no picture, in the editor's words, for the message
// that tells it: the cause a decoding process gave, not only that the picture could not
// be decoded.
#pragma once

#include <QString>

// Why the last Picture::FromStream or DecodeMimeImage of this thread gave null: what the
// bytes claim that the editor refuses (damage, no format it knows, no size), or a
// decoding process that ran out of its memory or time, died or answered garbage. Empty
// after one that gave a picture, or when the decoder refused the picture in its own words
// (the toolkit's, in English) or by its size. Each decoding is asked on the thread that
// needs the picture, so the cause is read right after the call, as errno is.
QString LastDecodingCause();
