// Texts with and without characters Shift-JIS (CP932) cannot hold, for the tests of
// every widget that takes a text: what the question names, and what is stored.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

struct UnkeptCharacterCase {
    QString text;
    // The characters the question names, in order, each once; empty: nothing is asked.
    QStringList unkept;
    // The text as the document keeps it: one "?" in place of each character named.
    QString stored;
};

inline std::vector<UnkeptCharacterCase> UnkeptCharacterCases()
{
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    return {
        {u("ロゴ"), {}, u("ロゴ")},
        {u("abc?"), {}, u("abc?")},                      // a "?" of its own is no lost character
        {u("Ｔ①～髙"), {}, u("Ｔ①～髙")},                 // full-width, circled, tilde, an IBM kanji
        {u("〜"), {}, u("〜")},                           // the wave dash, kept as the full-width tilde
        {u("𠮷野家"), {u("𠮷")}, u("?野家")},              // outside the basic plane
        {u("笑😀顔😀"), {u("😀")}, u("笑?顔?")},            // an emoji twice, named once
        {u("👍🏽ok"), {u("👍🏽")}, u("?ok")},                // an emoji and its skin tone: one character
        {u("한글と©"), {u("한"), u("글"), u("©")}, u("??と?")}, // Hangul, a sign
        {u("cafe\u0301!"), {u("e\u0301")}, u("caf?!")},  // e and a combining accent: one character
        {u("?\u0301x"), {u("?\u0301")}, u("?x")},       // a "?" of its own with an accent: lost too
        {u("1\uFE0F\u20E3と"), {u("1\uFE0F\u20E3")}, u("?と")}, // a keycap: a digit and two marks
    };
}
