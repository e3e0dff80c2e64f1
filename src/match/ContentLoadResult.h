#pragma once
#include <memory>
#include <string>

#include "match/GameContent.h"

/// What ContentLoader hands back: the content, or one message naming the file, the place in it
/// and what is wrong.
class ContentLoadResult {
public:
    static ContentLoadResult Success(std::shared_ptr<GameContent> content) {
        ContentLoadResult r;
        r._content = std::move(content);
        return r;
    }
    static ContentLoadResult Failure(std::string message) {
        ContentLoadResult r;
        r._error = std::move(message);
        return r;
    }

    bool Ok() const { return static_cast<bool>(_content); }
    explicit operator bool() const { return Ok(); }
    const std::shared_ptr<GameContent>& Content() const { return _content; }
    const std::string& Error() const { return _error; }

private:
    std::shared_ptr<GameContent> _content;
    std::string _error;
};
