// Keeps the engine data library non-empty until its first sources land.
namespace engine {
int LibraryVersion() { return 1; }
}  // namespace engine
