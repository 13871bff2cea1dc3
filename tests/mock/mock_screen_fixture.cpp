#include "mock_screen_fixture.h"

namespace velmor::testing {

std::string bankWith(const std::string& answers, const std::vector<int>& points) {
    std::string json = "[";
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::string n = std::to_string(i);
        if (i > 0) {
            json += ",";
        }
        json += R"({"title":"title )" + n + R"(","ques":"question )" + n + R"(","A":"choice )" + n +
                R"( A","B":"choice )" + n + R"( B","C":"choice )" + n + R"( C","D":"choice )" + n +
                R"( D","ans":")" + std::string(1, answers[i]) + R"(","pic":"","points":)" +
                std::to_string(points[i % points.size()]) + R"(,"exp":"explanation )" + n + R"("})";
    }
    return json + "]";
}

}  // namespace velmor::testing
