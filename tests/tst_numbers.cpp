/*
 * Checks the text-to-number helpers. IsNumeric says whether a text reads as a decimal number.
 * ToInteger turns it into a 16-bit integer rounded half to even, or gives nothing, and
 * RoundHalfEven rounds a double the same way. readsText covers accepted and rejected forms, and
 * decidesOnTheDigits covers texts too long or too fine for a double, where the rounding must be
 * judged on the written digits. A text can be numeric yet give no integer when its rounded value
 * falls outside -32768 to 32767.
 */
#include "services/numbers.h"

#include <QString>
#include <QTest>

#include <optional>

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void readsText_data();
    void readsText();
    void decidesOnTheDigits_data();
    void decidesOnTheDigits();
    void roundsHalfToEven_data();
    void roundsHalfToEven();
};

namespace {

constexpr std::optional<int> none = std::nullopt;

// Splits the optional into a has-value flag and a value, with 0 filling in when it is empty;
// readsText compares the value only when the flag is set.
void addText(const char *tag, const QString &text, bool numeric, std::optional<int> value)
{
    QTest::newRow(tag) << text << numeric << value.has_value() << value.value_or(0);
}

} // namespace

void TestNumbers::readsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("value");

    // Ties go to the even neighbour: 4.5 gives 4, 5.5 gives 6 and -0.5 gives 0, while anything
    // past the half, like 2.51, goes up.
    addText("plain", "12", true, 12);
    addText("half down to even", "4.5", true, 4);
    addText("half up to even", "5.5", true, 6);
    addText("2.5 to 2", "2.5", true, 2);
    addText("3.5 to 4", "3.5", true, 4);
    addText("minus half to zero", "-0.5", true, 0);
    addText("below half", "32767.4", true, 32767);
    addText("just over half", "2.51", true, 3);
    // -32768.5 lies between -32769 and -32768 and rounds to the even -32768, still in range; the
    // same rule sends 32767.5 to 32768, which is out of range below.
    addText("lowest, half to even", "-32768.5", true, -32768);
    addText("highest", "32767", true, 32767);
    addText("lowest", "-32768", true, -32768);

    // Whitespace around the number, including line ends from pasting, is accepted; whitespace
    // inside it is not, as the rejected rows show.
    addText("blanks around", " 12 ", true, 12);
    addText("tabs around", "\t12\t", true, 12);
    addText("pasted with its line end", "4\n", true, 4);
    addText("pasted with a Windows line end", "\r\n4\r\n", true, 4);
    addText("vertical tab and form feed", "\v-4.5\f", true, -4);
    addText("plus sign", "+7", true, 7);
    addText("minus zero", "-0", true, 0);
    // -3.5e1 is exactly -35, so no rounding happens.
    addText("blanks, sign, exponent", "  -3.5e1  ", true, -35);
    addText("no integer part", ".5", true, 0);
    addText("no fraction part", "5.", true, 5);
    addText("exponent", "1e3", true, 1000);
    addText("capital exponent with sign", "1E+2", true, 100);
    // 2.5e-1 is 0.25, below half, so it gives 0.
    addText("negative exponent", "2.5e-1", true, 0);
    addText("leading zeros", "007", true, 7);
    addText("digits past double precision", "1234.5000000000000000000000000000001", true, 1235);

    // Values too small to matter round to 0 rather than failing.
    addText("underflow", "1e-999", true, 0);
    addText("tiny fraction", "0.00000000000000000000000000001", true, 0);
    addText("huge negative exponent", "-5e-99999999999999999999", true, 0);
    addText("zero with huge exponent", "0e99999999999999999999", true, 0);

    // These texts are numeric and fail only on range, so IsNumeric is true while ToInteger is
    // empty.
    addText("too big", "40000", true, none);
    addText("rounds past highest", "32767.5", true, none);
    addText("rounds past lowest", "-32768.6", true, none);
    addText("below lowest", "-32769", true, none);
    addText("overflows double", "1e999", true, none);
    addText("huge exponent", "1e99999999999999999999", true, none);
    // 400 nines are past any double and land in the same case as 1e999.
    addText("long digit run", QString(400, u'9'), true, none);

    // Texts that are no numbers at all: partial forms, other notations, words such as inf and nan
    // that a C double parser accepts, and digits outside ASCII.
    addText("empty", "", false, none);
    addText("blanks only", "   ", false, none);
    addText("point only", ".", false, none);
    addText("sign only", "-", false, none);
    addText("exponent only", "e5", false, none);
    addText("exponent without digits", "1e", false, none);
    addText("exponent sign without digits", "1e+", false, none);
    addText("point in exponent", "1e2.5", false, none);
    addText("two points", "1.2.3", false, none);
    addText("hexadecimal", "0x10", false, none);
    addText("thousands separator", "1,000", false, none);
    addText("decimal comma", "1,5", false, none);
    addText("inf", "inf", false, none);
    addText("nan", "nan", false, none);
    addText("Infinity", "Infinity", false, none);
    addText("trailing letters", "12abc", false, none);
    addText("blank inside", "1 2", false, none);
    addText("blank after sign", "- 1", false, none);
    addText("line end inside", "12\n34", false, none);
    addText("line end before the exponent", "1\ne2", false, none);
    // A no-break space does not count as the whitespace accepted around a number.
    addText("no-break space around", QString::fromUtf8("\u00A04"), false, none);
    addText("double minus", "--1", false, none);
    addText("mixed signs", "+-1", false, none);
    addText("Arabic-Indic digit", QString::fromUtf8("\u0663"), false, none);
    addText("fullwidth digits", QString::fromUtf8("\uFF11\uFF12"), false, none);
}

void TestNumbers::readsText()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(bool, hasValue);
    QFETCH(int, value);

    QCOMPARE(IsNumeric(text), numeric);
    const std::optional<std::int16_t> result = ToInteger(text);
    QCOMPARE(result.has_value(), hasValue);
    // The value column means something only when hasValue is set.
    if (hasValue)
        QCOMPARE(int(*result), value);
}

// Texts a double cannot hold: the decision falls on the digits, not on a rounded copy.
void TestNumbers::decidesOnTheDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("value");

    // Splits the optional the same way addText does.
    const auto row = [](const char *tag, const QString &text, std::optional<int> value) {
        QTest::newRow(tag) << text << value.has_value() << value.value_or(0);
    };
    // Each text has more digits than a double keeps; the run of nines after 3.4 reads as 3.5 in a
    // double, yet the result must be 3.
    row("a hair below 3.5", "3.4999999999999999999999", 3);
    row("a hair above 0.5", "0.5000000000000000000001", 1);
    row("a hair above -0.5", "-.500000000000000000000021", -1);
    row("a hair below the top's half", "32767.49999999999999999999", 32767);
    // Just past the tie, this rounds to -32769 and is out of range.
    row("a hair beyond the bottom's half", "-32768.50000000000000000001", none);

    // Just either side of a half, at 17, 18 and 25 significant digits.
    const struct
    {
        const char *whole;
        int significantWhole;
        int below;
        std::optional<int> above;
    } halves[] = {{"0", 0, 0, 1}, {"4", 1, 4, 5}, {"32767", 5, 32767, none}, {"-32768", 5, -32768, none}};
    for (const auto &half : halves) {
        for (int significant : {17, 18, 25}) {
            // Digits left after the whole part and the leading 4 or 5. For "4" at 17 digits, tail
            // is 15: the below text is 4.4 and 15 nines, and the above text is 4.5, 14 zeros and a
            // 1, both 17 significant digits.
            const int tail = significant - half.significantWhole - 1;
            const QString whole = QString::fromLatin1(half.whole) + u'.';
            QTest::addRow("%s.4999..., %d digits", half.whole, significant)
                << whole + u'4' + QString(tail, u'9') << true << half.below;
            QTest::addRow("%s.5000...1, %d digits", half.whole, significant)
                << whole + u'5' + QString(tail - 1, u'0') + u'1' << half.above.has_value()
                << half.above.value_or(0);
        }
    }

    // The exponent moves the point over the digits.
    row("half by exponent", "45e-1", 4);
    // 0.00045e4 is exactly 4.5, a tie, so it gives 4; one more digit far down in the next row tips
    // it to 5.
    row("half by exponent from below", "0.00045e4", 4);
    row("above half by exponent", "0.000450000000000000000001e4", 5);
    // 327675e-1 is 32767.5, which goes to the even 32768 and out of range.
    row("top's half by exponent", "327675e-1", none);
    row("below the top's half by exponent", "3276749999999999999999e-17", 32767);
    // An exponent of 40 nines: positive gives out of range, negative gives 0, and a zero mantissa
    // stays 0 however large the exponent.
    row("exponent of 40 digits", "1e" + QString(40, u'9'), none);
    row("negative exponent of 40 digits", "9e-" + QString(40, u'9'), 0);
    row("zero digits, exponent of 40 digits", "0.000e" + QString(40, u'9'), 0);

    // Long texts: a fraction that tips over half only at its last digit.
    const QString zeros(100'000, u'0');
    row("100 000 digits, above half at the end", "4.5" + zeros + u'1', 5);
    row("100 000 digits, exactly half", "4.5" + zeros, 4);
    row("100 000 leading zeros", zeros + "4.5", 4);
    // A 1 and 100 000 zeros, times ten to the -100000, is exactly 1.
    row("100 000 digits, shifted back", u'1' + zeros + "e-100000", 1);
    row("100 000 digits, too big", u'1' + zeros, none);
}

void TestNumbers::decidesOnTheDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, hasValue);
    QFETCH(int, value);

    // Every text here is numeric; only the integer result varies.
    QVERIFY(IsNumeric(text));
    const std::optional<std::int16_t> result = ToInteger(text);
    QCOMPARE(result.has_value(), hasValue);
    if (hasValue)
        QCOMPARE(int(*result), value);
}

void TestNumbers::roundsHalfToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    // The die: a draw in [0,1) times six.
    QTest::newRow("draw 0.25") << 0.25 * 6 << 2.0;
    // 0.25 × 6 is 1.5 and goes to 2, while 0.75 × 6 is 4.5 and goes to 4, so the even neighbour
    // wins both ties.
    QTest::newRow("draw 0.75") << 0.75 * 6 << 4.0;
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    // Negative ties go to the even neighbour too: -1.5 to -2 and -2.5 to -2.
    QTest::newRow("-1.5") << -1.5 << -2.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-0.5") << -0.5 << 0.0;
    QTest::newRow("whole") << 5.0 << 5.0;
    // Adding 0.5 to this value in double arithmetic already gives 1.0, yet the result must be 0.
    QTest::newRow("just below half") << 0.49999999999999994 << 0.0;
    QTest::newRow("just above half") << 2.5000000000000004 << 3.0;
    // 2^52 - 0.5 is a tie between the odd 2^52 - 1 and the even 2^52, so it gives 2^52.
    QTest::newRow("half below 2^52") << 4503599627370495.5 << 4503599627370496.0;
    // 2^53 + 2: doubles this large hold no fraction, so the value comes back unchanged.
    QTest::newRow("beyond fractions") << 9007199254740994.0 << 9007199254740994.0;
}

void TestNumbers::roundsHalfToEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);

    QCOMPARE(RoundHalfEven(value), expected);
}

// QTEST_GUILESS_MAIN runs with only a QCoreApplication, as nothing here needs widgets.
QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
