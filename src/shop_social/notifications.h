#pragma once

#include <vector>

#include "core/data/records.h"
#include "core/ui/dialog_base.h"

namespace zorvers {

/// The battle log and the news.
class Notifications : public DialogBase {
public:
    static inline Ref<Notifications> instance;

    static void ShowNewDefenses();
    static void HideConnectionIndicator();

    void NotificationCenterClicked();
    void Init(const std::vector<notificationClass>& notifications);
};

}  // namespace zorvers
