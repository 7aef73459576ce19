#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Asks before a language change, which restarts the program; the caller does the rest.
class KyLanguageChangeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyLanguageChangeDialog(QWidget *parent = nullptr);

    QPushButton *btnCancel = nullptr;
    QPushButton *btnAccept = nullptr;
};
