// The about window `frmAbout`: product name and version, a short
// description, two links and OK. Modal; the caller creates it, runs exec()
// and lets it go when exec() returns. Nothing is kept between showings.
#pragma once

#include <QDialog>

namespace zel {

class PageLauncher;

class AboutWindow final : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(PageLauncher& launcher, QWidget* parent = nullptr);
};

}  // namespace zel
