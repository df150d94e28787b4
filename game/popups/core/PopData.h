#pragma once
// The base of the argument records of popups opened with one record. A popup
// that receives a record of another class treats it as none, hence the
// virtual destructor (the class is tested at run time).

namespace lumora {

struct PopData {
    PopData() = default;
    PopData(const PopData&) = default;
    PopData& operator=(const PopData&) = default;
    PopData(PopData&&) = default;
    PopData& operator=(PopData&&) = default;
    virtual ~PopData() = default;
};

} // namespace lumora
