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
};

inline std::vector<UnkeptCharacterCase> UnkeptCharacterCases()
{
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    return {
        {u("ロゴ"), {}},
        {u("abc?"), {}},                         // a "?" of its own is no lost character
        {u("Ｔ①～髙"), {}},                      // full-width, circled, tilde, an IBM kanji
        {u("〜"), {}},                            // the wave dash, kept as the full-width tilde
        {u("𠮷野家"), {u("𠮷")}},                 // outside the basic plane
        {u("笑😀顔😀"), {u("😀")}},               // an emoji twice, named once
        {u("👍🏽ok"), {u("👍🏽")}},                 // an emoji and its skin tone: one character
        {u("한글と©"), {u("한"), u("글"), u("©")}}, // Hangul, a sign
    };
}
