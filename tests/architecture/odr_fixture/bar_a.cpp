// One translation unit's idea of the bar: an int position.
namespace fixture {
struct BarState {
    bool shown = false;
    int Position = -40;
};
inline BarState Bar;
int PositionA() {
    return Bar.Position;
}
}  // namespace fixture
