#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLineEdit;

// The row above the editor's pages that finds parameters: a search field and the
// "只看已修改" toggle. Enter in the field asks for the next match; Escape clears the field
// and gives the focus back to where it was before the field had it.
class SearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBar(QWidget *parent = nullptr);

    QString query() const;
    bool onlyChanged() const;
    // Gives the field the focus with its text selected, as Ctrl+F does.
    void focusSearch();
    // Empties the field and clears the toggle, as a new project starts unfiltered.
    void reset();
    // Tints the field while a query matches nothing.
    void showNoMatch(bool noMatch);

signals:
    void filterChanged(const QString &query, bool onlyChanged);
    void nextMatchRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void retranslate();

    QLineEdit *m_field;
    QCheckBox *m_onlyChanged;
    // Where the focus goes back to on Escape.
    QPointer<QWidget> m_focusBefore;
};
