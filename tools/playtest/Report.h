#pragma once

#include <string>
#include <string_view>
#include <vector>

// One JSON object on one line, built key by key in the order given.
class Report {
public:
    void Add(std::string_view aKey, std::string_view aText);
    void Add(std::string_view aKey, const char* aText) { Add(aKey, std::string_view(aText)); }
    void Add(std::string_view aKey, double aNumber);
    void Add(std::string_view aKey, int aNumber);
    // A nested object of whole numbers, such as a count for each car.
    void Add(std::string_view aKey, const std::vector<std::pair<std::string, int>>& someCounts);
    // A list of numbers.
    void Add(std::string_view aKey, const std::vector<double>& someNumbers);
    // A list of texts.
    void Add(std::string_view aKey, const std::vector<std::string>& someTexts);
    std::string Line() const;

private:
    std::vector<std::string> members;
};

// The value below which that share of the sorted values lies; 0 for none.
float Percentile(std::vector<float> someValues, float aShare);
