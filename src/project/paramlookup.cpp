#include "paramlookup.h"

#include "params/valuetext.h"

QVector<int> findParameters(const QVector<ParamInfo> &params, const QString &word)
{
    QVector<int> found;
    if (word.startsWith(QLatin1Char('#'))) {
        // Digits only: "#" followed by blanks or a sign names nothing.
        const QStringView digits = QStringView(word).mid(1);
        bool isNumber = !digits.isEmpty();
        for (const QChar c : digits)
            isNumber &= c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const quint32 number = isNumber ? toUnsigned(digits, 10, &isNumber) : 0;
        if (isNumber && number >= 1 && number <= quint32(params.size()))
            found.append(int(number) - 1);
    }
    // A parameter may be named "#2" too: then the word names two and is ambiguous.
    for (int i = 0; i < params.size(); ++i) {
        if ((params.at(i).name == word || params.at(i).varName == word) && !found.contains(i))
            found.append(i);
    }
    return found;
}
