#pragma once
#include "wordlook/forms/Form.h"
#include "wordlook/forms/Label.h"

namespace app {

// The waiting window shown while the announcements load. It has no handlers:
// it only shows itself.
class frmDoing {
public:
    frmDoing();
    frmDoing(const frmDoing&) = delete;
    frmDoing& operator=(const frmDoing&) = delete;

    void Show();
    void Unload();
    forms::Form& Form() noexcept { return form_; }

private:
    forms::Form form_;

public:
    forms::Label& Label1;
};

} // namespace app
