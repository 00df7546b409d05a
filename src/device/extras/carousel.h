#pragma once

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace quorvel {

class CarouselCtrl;

// One page of a carousel.
struct CarouselObj {
  Sprite texture;
  std::function<void(const Sprite&)> callback;  // for a press that does not move the page
  Ref<Node> page;
  Ref<Toggle> dot;
};

// A banner of pictures side by side, with a dot for each. It starts with five sample pages.
class Carousel : public Component {
 public:
  static Ref<Carousel> GetInstance() { return _instance; }

  // The text layout shows `url` over the picture.
  void AddTexture(const Sprite& texture, std::function<void(const Sprite&)> callback,
                  bool textLayout);
  void RemoveTexture(int index);
  // Adds the sample pages, unless there are pages already.
  void setINfo(std::string text);
  int PageCount() const { return static_cast<int>(carouselList.size()); }

  float moveSpeed = 5;  // page moves a second
  bool isAutoPlay = true;
  float playTimespan = 5;
  float canMoveDragTimespan = 0.2f;  // a press no longer than this is a flick
  std::string url = "https://www.example.com";
  std::vector<CarouselObj> carouselList;

 private:
  void OnCreate() override;
  void PlacePages();

  static inline Ref<Carousel> _instance;
  Ref<Node> baseShowImage;
  Ref<Node> basePoint;
  Ref<Node> imageContent;
  Ref<Slider> scrollbar;  // 0 is the first page and 1 the last
  Ref<CarouselCtrl> carouselCtrl;
};

}  // namespace quorvel
