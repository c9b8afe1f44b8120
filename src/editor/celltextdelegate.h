#pragma once

#include <QCache>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints a table cell as the style does, but keeps each text it draws laid out. The style
// measures, elides and lays out every cell's text anew at every paint, which over a
// screenful of cells costs most of a frame; the table's texts never wrap and seldom change.
class CellTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    // The text as drawn in a cell of the given width and font: elided where it does not fit.
    const QStaticText &laidOut(const QString &text, const QStyleOptionViewItem &cell,
                               int width) const;

    // About ten screenfuls of cells.
    mutable QCache<QString, QStaticText> m_laidOut{4096};
};
