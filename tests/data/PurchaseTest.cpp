/*
 * Checks how a purchase record is read from JSON text by field name. Unknown fields are ignored,
 * absent ones keep their defaults, and text that is malformed or of the wrong shape gives no
 * purchase at all.
 */
#include "data/Purchase.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace data {
namespace {

TEST(PurchaseTest, FieldsByName) {
    const auto purchase = Purchase::fromJson(R"({"orderId":"GPA.1","packageName":"p","productId":"gems_100",
        "purchaseTime":1700000000123,"purchaseState":1,"developerPayload":null,"purchaseToken":"tok",
        "autoRenewing":false,"acknowledged":true,"quantity":3,"extra":{"ignored":1}})");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->orderId, "GPA.1");
    EXPECT_EQ(purchase->productId, "gems_100");
    // A time in milliseconds needs 64 bits; this value is far past the 32-bit range.
    EXPECT_EQ(purchase->purchaseTime, 1700000000123);
    EXPECT_EQ(purchase->purchaseState, 1);
    // A null is read as the empty string and does not refuse the record.
    EXPECT_EQ(purchase->developerPayload, "");
    EXPECT_EQ(purchase->purchaseToken, "tok");
    EXPECT_TRUE(purchase->acknowledged);
    EXPECT_EQ(purchase->quantity, 3);
}

TEST(PurchaseTest, AbsentFieldsKeepTheDefaults) {
    const auto purchase = Purchase::fromJson(R"({"productId":"gems_100"})");
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->quantity, 1);
    EXPECT_EQ(purchase->purchaseTime, 0);
    EXPECT_FALSE(purchase->autoRenewing);
}

TEST(PurchaseTest, BadRecordsAreRefusedWithoutLoggingTheToken) {
    const char* const records[] = {
        R"({"purchaseToken":"s3cr3t-token", "quantity":)",
        R"({"purchaseToken":"s3cr3t-token", "quantity":"two"})",
        R"(["s3cr3t-token"])",
        R"({"purchaseToken":"s3cr3t-token" "x":1})",
    };
    for (const char* record : records) {
        SCOPED_TRACE(record);
        // A new capture for each record, so exactly one line has to come from that record alone.
        tests::LogCapture log;
        EXPECT_FALSE(Purchase::fromJson(record));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_FALSE(log.contains("s3cr3t"));
    }
}

} // namespace
} // namespace data
