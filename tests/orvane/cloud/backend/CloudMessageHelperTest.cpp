/*
 * Checks that CloudMessageHelper passes OnStartSuccess on as a broadcast only while its object
 * exists. The same action is invoked before, during and after the helper's life.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "orvane/cloud/client/CloudDataWrapper.hpp"
#include "orvane/cloud/client/CloudMessageHelper.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "tests/orvane/cloud/backend/CloudFixture.hpp"

namespace orvane::cloud::test {
namespace {

using CloudMessageHelperTest = CloudFixture;

TEST_F(CloudMessageHelperTest, BroadcastsStartSuccessOnlyWhileInTheScene) {
  int broadcasts = 0;
  common::Messenger<>::AddListener(CloudMessageHelper::kStartSuccessEvent, [&] { ++broadcasts; });
  CloudDataWrapper::CloudActions& actions = CloudDataWrapper::Instance()->Actions();
  actions.OnStartSuccess.Invoke();
  EXPECT_EQ(broadcasts, 0) << "no helper, no event";

  engine::Object* object = engine::Object::Create("helper");
  object->AddComponent<CloudMessageHelper>();
  // Gives the new component a frame before the action is invoked.
  world_.Step(0.02f);
  actions.OnStartSuccess.Invoke();
  EXPECT_EQ(broadcasts, 1);

  engine::Destroy(object, 0.0f);
  // Lets the frame loop carry out the removal before the last invoke.
  world_.Step(0.02f);
  actions.OnStartSuccess.Invoke();
  EXPECT_EQ(broadcasts, 1);
}

}  // namespace
}  // namespace orvane::cloud::test
