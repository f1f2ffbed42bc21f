#include "base/alert_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/native/alert_dialog.h"
#include "support/test_app.h"

using CustomEnum::LanguageTextType;

TEST(AlertManager, AnAlertIsNeverStackedOnItselfAndEachOneShownIsCounted) {
    test_support::TestApp app;
    ASSERT_TRUE(app.ReachHome());
    AlertManager& alerts = AlertManager::Instance();
    engine::AlertDialogs& dialogs = app.engine().alerts();

    alerts.ShowCommError();
    alerts.ShowCommError();  // a second failure while the first is told
    EXPECT_EQ(dialogs.openCount(), 1);
    alerts.ShowMessage(LanguageTextType::EXIT_GAME, AlertManager::AlertType::YES_OR_NO);
    alerts.ShowCommError();  // still open under the question: not again
    EXPECT_EQ(dialogs.openCount(), 2);
    alerts.ShowMessage("save_failed", "Not saved", AlertManager::AlertType::OK);
    EXPECT_EQ(dialogs.openCount(), 3) << "other messages stack as before";

    while (dialogs.openCount() > 0) dialogs.PressTop(true);
    alerts.ShowCommError();  // told and closed: a new failure is told again
    EXPECT_EQ(dialogs.openCount(), 1);
    EXPECT_EQ(alerts.shownCounts(),
              (std::map<std::string, int>{{"COMM_ERR", 2}, {"EXIT_GAME", 1}, {"save_failed", 1}}));
}
