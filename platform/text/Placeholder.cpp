// Keeps the text library non-empty until its first sources land.
namespace text {
int LibraryVersion() { return 1; }
}  // namespace text
