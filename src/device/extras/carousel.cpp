/*
 * Builds pages and dots by cloning two hidden template nodes and lays the pages in a row that
 * shifts with the scrollbar. The scrollbar's value is the one source of the position: CarouselCtrl
 * changes it, and its signal calls PlacePages. Adding or removing a page updates its node, dot and
 * list entry together, then lets the controller settle on a valid index.
 */
#include "device/extras/carousel.h"

#include <algorithm>

#include "device/extras/carousel_ctrl.h"
#include "engine/ui/label.h"

namespace quorvel {

QUORVEL_COMPONENT(Carousel);

void Carousel::OnCreate() {
  _instance = this;
  imageContent = Child("View/Content");
  baseShowImage = Child("View/Content/ShowImage");
  basePoint = Child("PointContent/Point");
  scrollbar = Child<Slider>("Scrollbar");
  scrollbar->onChanged.Connect(this, [this](double) { PlacePages(); });
  // Must be ready before setINfo below, because AddTexture calls the controller for each page.
  carouselCtrl = Child("View")->GetOrAdd<CarouselCtrl>();
  carouselCtrl->Init(this, scrollbar);
  imageContent->Child<GridLayout>("")->SetCellSize(node->Size());
  // The two templates stay hidden; AddTexture switches each clone on.
  baseShowImage->SetActive(false);
  basePoint->SetActive(false);
  setINfo(url);
}

void Carousel::setINfo(std::string text) {
  if (!carouselList.empty()) return;
  url = std::move(text);
  for (bool textLayout : {true, false, false, true, true}) {
    AddTexture(LoadSprite("舞会1"), nullptr, textLayout);
  }
}

void Carousel::AddTexture(const Sprite& texture, std::function<void(const Sprite&)> callback,
                          bool textLayout) {
  const Ref<Node> page = baseShowImage->Clone(imageContent);
  page->SetActive(true);
  page->Child<Image>("")->SetSprite(texture);
  page->Child<Label>("Text")->SetText(url);
  page->Child("Text")->SetActive(textLayout);
  page->Child("copy")->SetActive(textLayout);
  page->Child("Image")->SetActive(!textLayout);

  const Ref<Toggle> dot = basePoint->Clone(basePoint->Parent())->Child<Toggle>("");
  dot->SetActive(true);
  dot->SetOn(carouselList.empty());
  carouselList.push_back({texture, std::move(callback), page, dot});
  PlacePages();
  // Every page's position changes with their number.
  carouselCtrl->JumpToIndex(carouselCtrl->SelectIndex());
}

void Carousel::RemoveTexture(int index) {
  if (index < 0 || index >= PageCount()) return;
  carouselList[index].page->Destroy();
  carouselList[index].dot->node->Destroy();
  carouselList.erase(carouselList.begin() + index);
  PlacePages();
  // `index` now belongs to the page that followed the removed one. If the last page went, Select
  // clamps it to the new last.
  carouselCtrl->MoveToIndex(index);
}

void Carousel::PlacePages() {
  imageContent->Child<GridLayout>("")->SetColumns(PageCount());
  imageContent->SetWidth(node->Width() * PageCount());
  // With five pages of width 300, the value 0.5 gives -0.5 * 300 * 4 = -600, which brings the
  // third page into view.
  imageContent->SetX(-scrollbar->Value() * node->Width() * std::max(PageCount() - 1, 0));
}

}  // namespace quorvel
