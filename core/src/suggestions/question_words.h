#pragma once

// The words a question or request about an item puts around it ("外卖塑料怎么扔", "请问电池属于
// 什么垃圾"): the description of a thing and the question about it are read from what is left.

#include <string_view>

namespace vekkiro::suggestions {

// What a question or request is about: the text without the words that ask which bin, how to
// throw away or whether it can be recycled at its end ("是什么垃圾", "怎么扔", "可以回收吗"), and
// without a request at its start ("请问", "我想扔"). Those words are grammar here, as 的 is in a
// description. Empty when the text asks nothing, or nothing is left.
[[nodiscard]] std::u16string_view askedAbout(std::u16string_view text) noexcept;

} // namespace vekkiro::suggestions
