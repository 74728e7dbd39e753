// Another translation unit's idea of the same name: a float position. The
// program links, but one object is read as both types; the check must fail.
namespace fixture {
struct BarState {
    bool shown = false;
    float position = -40.0f;
};
inline BarState Bar;
float PositionB() {
    return Bar.position;
}
}  // namespace fixture

int main() {
    return static_cast<int>(fixture::PositionB());
}
