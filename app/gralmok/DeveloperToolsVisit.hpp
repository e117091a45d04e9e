#pragma once
#include <string>

namespace engine {
class World;
}

namespace gralmok {

// What a tester does with a development build after a session: opens the
// developer console by its own button and reads what it shows, then loads
// the cloud test screen, waits for it to settle and presses Connect. It
// prints a line at each step; it fails when the tools are not there.
class DeveloperToolsVisit {
 public:
  static constexpr const char* kCloudTestScene = "CloudConnectionTest";
  static constexpr const char* kConnectButton = "CloudConnectionTest/Connect";
  // Game time the cloud test screen is given for each step.
  static constexpr double kStepTimeout = 15.0;

  explicit DeveloperToolsVisit(engine::World& world) : world_(world) {}

  // After every frame, in the world's scope.
  void AfterFrame();
  bool Finished() const { return step_ == Step::Done || failed_; }
  bool Failed() const { return failed_; }

 private:
  enum class Step {
    OpenConsole,
    ReadConsole,
    LoadCloudScreen,
    AwaitCloudScreen,
    PressConnect,
    AwaitConnect,
    Done
  };

  // Moves to the next step, whose waits count from now.
  void Enter(Step next);
  void Fail(std::string why);
  void Print(const std::string& line) const;
  double Now() const;

  engine::World& world_;
  Step step_ = Step::OpenConsole;
  bool failed_ = false;
  double since_ = 0.0;
  int frames_ = 0;
};

}  // namespace gralmok
