// Runs a check at every message box of a headless run in process: the
// headless box writes its caption on standard error, which this reads while
// it lives, calling `al_box` as each "WaitESC" caption line ends (the box's
// owner is then still alive, waiting for it).
#pragma once

#include <functional>
#include <iostream>
#include <streambuf>
#include <string>

namespace test_support {

class AlBox : public std::streambuf {
public:
    explicit AlBox(std::function<void()> al_box) : al_box_(std::move(al_box)), prima_(std::cerr.rdbuf(this)) {}
    ~AlBox() override { std::cerr.rdbuf(prima_); }
    AlBox(const AlBox&) = delete;
    AlBox& operator=(const AlBox&) = delete;
    int box() const { return box_; }

protected:
    int overflow(int c) override {
        if (c == traits_type::eof()) return 0;
        riga_ += static_cast<char>(c);
        if (c == '\n') {
            if (riga_ == "WaitESC\n") {
                ++box_;
                al_box_();
            }
            riga_.clear();
        }
        return c;
    }

private:
    std::function<void()> al_box_;
    std::streambuf* prima_;
    std::string riga_;
    int box_ = 0;
};

}  // namespace test_support
