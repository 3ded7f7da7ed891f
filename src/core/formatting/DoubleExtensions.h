#pragma once

#include <string>
#include <vector>

namespace core::formatting {

/// The texts of amounts and durations that every view shows. Big amounts are divided by 1000 per step and get a
/// suffix: K, M, B, T, then aa, ab, ..., zz. Number texts follow the device's culture, its decimal separator and
/// its minus sign: the game binds one instance at start, with those of the locale it runs under, and every view
/// writes its numbers through it. Stored records never do.
///
/// The rounding comes after the division and nothing is renormalised, so 999.96 reads 1000 and 999 950 reads
/// 1000K; negative amounts are never divided and keep all their digits. An infinite amount reads "Infinity".
class DoubleExtensions {
public:
    explicit DoubleExtensions(std::string decimalSeparator = ".", std::string minusSign = "-");

    void SetDecimalSeparator(std::string separator) { _decimalSeparator = std::move(separator); }
    const std::string& DecimalSeparator() const { return _decimalSeparator; }
    const std::string& MinusSign() const { return _minusSign; }

    /// A shortened amount, rounded half to even to `roundPrecision` decimals (0 to 15; others throw
    /// `std::out_of_range`). Magnitudes of 1e16 and more are not rounded.
    std::string FormatBigNum(double value, int roundPrecision) const;
    /// The amount rounded half to even to a whole number.
    std::string FormatToInt(double number) const;
    /// The shortest text that reads back as the same number, with the culture's separator.
    std::string FormatGeneral(double value) const { return General(value); }
    /// The shortest text that reads back as the same single-precision number (a speed of 1.1 reads "1.1").
    std::string FormatGeneral(float value) const;
    /// The number with exactly `decimals` decimals (0 to 15), with the culture's separator.
    std::string FormatFixed(double value, int decimals) const;

    /// "mm:ss"; hours and days are dropped (3725 s reads 02:05).
    static std::string FormatSeconds(double value);
    /// "01:02:03", "02:05", or "05s" when under a minute; days are dropped.
    static std::string FormatToHHMMSS(double time);
    /// "01d:02h:03m", "02h:03m" or "03m"; seconds are dropped.
    static std::string FormatToDDHHMM(double time);

    /// The suffix of a power of ten that is a multiple of 3, from "" (0) to "zz" (2040).
    const std::string& SymbolOf(int exponent) const;

private:
    /// The culture's general form: shortest text that reads back, no group separators, no trailing zeros.
    std::string General(double value) const;
    std::string Localised(std::string text) const;

    std::string _decimalSeparator;
    std::string _minusSign;
    std::vector<std::string> _symbols;
};

}  // namespace core::formatting
