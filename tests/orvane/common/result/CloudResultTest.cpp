/*
 * Checks how a CloudResult gets its type and how it prints. Built from a message and a code, it
 * derives the type from the code; built with a type, it keeps that type whatever the code says.
 * Code and message are stored unchanged in both cases.
 */
#include <gtest/gtest.h>

#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {
namespace {

using Type = CloudResult::CloudResultType;

// The unlisted neighbours guard against matching by range: 40207 and 40209 are listed, but 40208
// between them has to give the general type. The negative case shows that the sign counts.
TEST(CloudResultTest, TypeFromCodeMatchesExactCodesOnly) {
  const struct {
    std::int32_t code;
    Type type;
  } cases[] = {
      {40206, Type::UserNotExist},
      {40207, Type::SwitchingProfiles},
      {40209, Type::UserNotExist},
      {40212, Type::UsernameTaken},
      {40301, Type::InvalidSignature},
      {40303, Type::SessionExpired},
      {40307, Type::WrongPassword},
      {40316, Type::InvalidGameId},
      {40322, Type::AppVersionUnsupported},
      {40330, Type::ServerMaintenance},
      {40346, Type::PermissionDenied},
      {40356, Type::MultipleLogins},
      {90001, Type::InternetConnection},
      {6600001, Type::Orvane},
      {6600011, Type::CloudBackendInternal},
      {6600030, Type::Orvane},
      {6600040, Type::ExpiredLocalSave},
      // Neighbours of listed codes and codes no producer sends.
      {40208, Type::CloudBackendInternal},
      {40210, Type::CloudBackendInternal},
      {40211, Type::CloudBackendInternal},
      {0, Type::CloudBackendInternal},
      {-40307, Type::CloudBackendInternal},
      {90002, Type::CloudBackendInternal},
  };
  for (const auto& c : cases) {
    // Names the code in a failure message, since all rows share the same check.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CloudResult::TypeFromCode(c.code), c.type);
  }
}

TEST(CloudResultTest, BackendErrorTakesItsTypeFromTheCodeAndKeepsBoth) {
  const CloudResult result(R"({"status":403,"reason_code":40307})", 40307);
  EXPECT_EQ(result.type, Type::WrongPassword);
  EXPECT_EQ(result.code, 40307);
  EXPECT_EQ(result.message, R"({"status":403,"reason_code":40307})");
}

TEST(CloudResultTest, InvalidResponseTypeDependsOnWhoBuildsIt) {
  const std::string message = std::string(CloudResult::InvalidDataResponseMessage) + "{}";
  const CloudResult fromSender(message, CloudResult::InvalidDataResponseCode);
  // The code alone would map to Orvane, as the sender's result shows, but the type passed in wins.
  const CloudResult fromReader(Type::CloudBackendInternal, message, CloudResult::InvalidDataResponseCode);
  EXPECT_EQ(fromSender.type, Type::Orvane);
  EXPECT_EQ(fromReader.type, Type::CloudBackendInternal);
  EXPECT_EQ(fromReader.code, fromSender.code);
}

TEST(CloudResultTest, ToStringNamesTypeCodeAndMessageWithoutBlanks) {
  EXPECT_EQ(CloudResult(Type::InternetConnection, "", 0).ToString(),
            "Type: InternetConnection,code:0,Message:");
  EXPECT_EQ(CloudResult(Type::InalidCredentialsFormat, "bad e-mail", 0).ToString(),
            "Type: InalidCredentialsFormat,code:0,Message:bad e-mail");
  // No type is given here, and -5 is not a listed code, so the general type is printed.
  EXPECT_EQ(CloudResult("{\"x\":1}", -5).ToString(), "Type: CloudBackendInternal,code:-5,Message:{\"x\":1}");
}

}  // namespace
}  // namespace orvane::cloud
