/*
 * Lays out rows of cells as aligned text lines in two passes: the first finds each column's widest
 * cell in terminal columns, and the second pads every cell except a row's last to that width plus
 * two blanks. A character in the listed East Asian and full-width ranges counts as two columns.
 */
#include "texttable.h"

namespace {

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int displayWidth(const QString &text)
{
    int width = 0;
    // toUcs4 joins a surrogate pair into one character, so "中a" measures 3 and a character above
    // U+FFFF counts once.
    for (const char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

} // namespace

QStringList formatTable(const QVector<QStringList> &rows)
{
    QVector<int> widths;
    for (const QStringList &row : rows) {
        // Rows may differ in length: widths grows to the longest row so far, and a new column
        // starts at 0.
        widths.resize(qMax(widths.size(), row.size()));
        for (int column = 0; column < row.size(); ++column)
            widths[column] = qMax(widths.at(column), displayWidth(row.at(column)));
    }
    QStringList lines;
    lines.reserve(rows.size());
    for (const QStringList &row : rows) {
        QString line;
        for (int column = 0; column < row.size(); ++column) {
            const QString &cell = row.at(column);
            line += cell;
            if (column + 1 < row.size())
                line += QString(widths.at(column) - displayWidth(cell) + 2, QLatin1Char(' '));
        }
        // This also drops blanks left by padding before empty trailing cells, so {"a", ""} becomes
        // "a".
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}
