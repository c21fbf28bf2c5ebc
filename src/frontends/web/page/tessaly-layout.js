// The screen's size in the window: the largest whole factor that fits, or on a screen too
// small for 600 x 468 the largest size that fits, smoothed, with a hint to turn the phone.
// The bar folds into a menu on a small screen or once the page is touched.
const kWidth = 600;
const kHeight = 468;
const kFoldWidth = 700;
const kFoldHeight = 540;

const $ = (id) => document.getElementById(id);

export function fit() {
  const canvas = $('screen');
  document.body.classList.toggle('folded', document.body.classList.contains('touch') ||
    innerWidth <= kFoldWidth || innerHeight <= kFoldHeight);
  const box = $('screen-box');
  const room = Math.min(box.clientWidth / kWidth, box.clientHeight / kHeight);
  const factor = room >= 1 ? Math.floor(room) : room;
  canvas.classList.toggle('smoothed', factor < 1);
  canvas.style.width = `${kWidth * factor}px`;
  canvas.style.height = `${kHeight * factor}px`;
  // Turned, the phone would give the screen more room.
  $('turn-hint').hidden = !(factor < 1 && innerHeight > innerWidth);
}

function setMenuOpen(open) {
  $('menu').classList.toggle('open', open);
  $('menu-button').setAttribute('aria-expanded', String(open));
}

export function setUpLayout() {
  new ResizeObserver(fit).observe($('screen-box'));
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  $('menu-button').addEventListener('click', () => setMenuOpen(!$('menu').classList.contains('open')));
  // A command chosen from the folded menu closes it.
  $('commands').addEventListener('click', (event) => {
    if (event.target instanceof HTMLButtonElement) setMenuOpen(false);
  });
  $('commands').addEventListener('change', () => setMenuOpen(false));
  fit();
}
