// Where a walk over the group layouts stands — group, record, element and
// field — so that the reader and the writer can name the place of a fault.
#pragma once
#include <string>

namespace kelvo {

class LayoutPosition {
public:
    void BeginGroup(int number, const char* name) {
        group_ = number;
        groupName_ = name;
        record_ = -1;
        field_.clear();
    }
    void BeginRecord(const char*, int i) { record_ = i; }
    void EndRecord() {}
    void BeginElement(const char* name, int i) { element_ = std::string(name) + " " + std::to_string(i); }
    void EndElement() { element_.clear(); }

protected:
    int group_ = 0;
    std::string groupName_;
    int record_ = -1;
    std::string field_;
    std::string element_;
};

}  // namespace kelvo
