#pragma once

#include <QWidget>

class QCheckBox;
class QLineEdit;

// The row above the editor's pages that finds parameters: a search field and the
// "只看已修改" toggle. Escape in the field clears it.
class SearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBar(QWidget *parent = nullptr);

    QString query() const;
    bool onlyChanged() const;
    // Gives the field the focus with its text selected, as Ctrl+F does.
    void focusSearch();

signals:
    void filterChanged(const QString &query, bool onlyChanged);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QLineEdit *m_field;
    QCheckBox *m_onlyChanged;
};
