/*
 * Follows a purchase from the shop through the payment popup to the request that reaches the
 * scripted server. `Start` has to come before a purchase, since a store that isn't initialized
 * gives only a message. What the store still holds afterwards, in `DesktopAppStore::Pending()`,
 * shows whether the purchase was finished.
 */
#include "services/IAPManager.h"

#include "platform/mobile/Mobile.h"
#include "player/ShopManager.h"
#include "services/desktop/DesktopScreens.h"
#include "support/net/WebClientTest.h"
#include "tables/text/LanguageCsv.h"

namespace vorak {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class IAPManagerTest : public ScriptedServerTest {
protected:
    IAPManagerTest() {
        DesktopScreens::Instance();
        for (const auto& [id, name] : {std::pair(1, "small"), std::pair(2, "large")}) {
            // The store answers with the name and the server is sent the id, so a payment for
            // "large" must be booked as 2.
            ShopManager::li_Product.push_back(
                std::make_shared<ProductData>(ProductData{.id = id, .inAppName = name, .priceType = Goods::Cash}));
        }
    }

    void Buy(int id, const std::string& name, const std::string& button) {
        ShopManager::BuyInApp(id, name);
        ui.Tap("PopupStorePayment/" + button);
        ui.Step(3);
    }
    void Start() {
        IAPManager::Instance().Init();
        ui.Step(5);
    }
};

TEST_F(IAPManagerTest, ACancelledPaymentSendsNothingAndARefusedOneStaysPending) {
    Start();
    Buy(1, "small", "Close");
    EXPECT_EQ(Message(), LanguageCsv::GetString("INAPP_ERROR_FAIL", "small", "Cancelled"));
    EXPECT_TRUE(server.Requests().empty());
    ui.PressKey(Key::Back);

    Refuse(6001);
    Buy(1, "small", "Pay");
    EXPECT_THAT(LastRequest(), AllOf(HasSubstr("\"id\":1"), Not(HasSubstr("pending"))));
    // The payment went through but the server refused to book it, so the store must keep it.
    EXPECT_EQ(DesktopAppStore::Pending().size(), 1U);
}

TEST_F(IAPManagerTest, ALateDeliveryIsBookedUnderItsOwnProduct) {
    Start();
    // This purchase is left open at its popup while a payment for the other product comes in. The
    // request must carry id 2, not the 1 that was asked for last.
    ShopManager::BuyInApp(1, "small");
    Refuse(6005);
    Desktop::store.PaymentAnswered("large", true);
    ui.Step(3);
    EXPECT_THAT(LastRequest(), AllOf(HasSubstr("\"id\":2"), HasSubstr("\"pending\":true")));
    EXPECT_TRUE(DesktopAppStore::Pending().empty());

    Desktop::store.PaymentAnswered("unheard_of", true);
    ui.Step(3);
    // No product has this name, so no second request goes out, and the payment stays with the
    // store.
    EXPECT_EQ(server.Requests().size(), 1U);
    EXPECT_EQ(DesktopAppStore::Pending().size(), 1U);
}

TEST_F(IAPManagerTest, AStoreThatDidNotStartIsTriedAgain) {
    Desktop::store.failsToInitialize = true;
    Start();
    EXPECT_EQ(Message(), LanguageCsv::GetString("INAPP_INIT_FAIL"));
    ShopManager::BuyInApp(1, "small");
    EXPECT_EQ(Message(), LanguageCsv::GetString("INAPP_ERROR_INIT"));

    Desktop::store.failsToInitialize = false;
    Start();
    ShopManager::BuyInApp(1, "small");
    EXPECT_TRUE(ui.Shown("PopupStorePayment"));
}

}  // namespace
}  // namespace vorak
