/*
 * Fixed game texts that the window joins with counts or with one another before showing them.
 */
#pragma once

#include <QLatin1StringView>

// The game's fixed texts, word for word, blanks and spelling included.
namespace GameText {
// Followed by AuthorCredit in the window title.
inline constexpr QLatin1StringView Title{"Zembles around the Vorran"};
inline constexpr QLatin1StringView AuthorCredit{" - by the Vorran Dice Works"};
inline constexpr QLatin1StringView Question{"How Many Zembles are round the Vorran?"};
inline constexpr QLatin1StringView GuessLabel{"Your Guess:"};
inline constexpr QLatin1StringView CheckButton{"Check Answer"};

// Both input errors show under NotANumberTitle with an exclamation icon.
inline constexpr QLatin1StringView NotANumber{"Please insert a number for your guess"};
inline constexpr QLatin1StringView OutOfRange{"Please insert a number from -32768 to 32767 for your guess"};
inline constexpr QLatin1StringView NotANumberTitle{"Insert a Nmber..."};
// The guess count goes between CorrectHead and CorrectTail.
inline constexpr QLatin1StringView CorrectHead{"Correct, well done. It took you "};
inline constexpr QLatin1StringView CorrectTail{" guesses to get it correct, please select New Game to start again."};
// The right answer is appended straight after the text.
inline constexpr QLatin1StringView Incorrect{"Incorrect, the correct answer is "};

inline constexpr QLatin1StringView Hint{"Count the 'zembles' ZUVORE the 'vorran'!!!"};
inline constexpr QLatin1StringView HintTitle{"Hint..."};
// Asked with Yes and No buttons, and the Solution box opens only on Yes.
inline constexpr QLatin1StringView CheatQuestion{"Are you sure you want to CHEAT!?!?!?"};
inline constexpr QLatin1StringView CheatTitle{"CHEATER!!!"};
inline constexpr QLatin1StringView Solution{"If there's a centre dot, like in numbers 1, 3 and 5 count the dots around the centre. The answer can be 0"};
inline constexpr QLatin1StringView SolutionTitle{"The Solution"};

// Opened through the shell in strict URL mode, so it must stay a well-formed address.
inline constexpr QLatin1StringView HelpAddress{"http://zembles.example/blog/entry/zembles-around-the-vorran-game/"};
// The desktop shell ignores the verb and only ever opens.
inline constexpr QLatin1StringView HelpVerb{"Open"};
}
