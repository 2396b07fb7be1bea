// Screenshots the demo page's button in headless Chromium at rest, hovered, held and
// disabled, with and without its text, at the page's size and at each size given.
//   node shoot_button.mjs CHROMIUM PAGE.html OUTDIR [WIDTHxHEIGHT ...]
// Writes OUTDIR/<width>x<height>_<state>_<text|bare>.png, each clipped to the button.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [browserPath, pagePath, outDir, ...sizes] = process.argv.slice(2);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'brontel-chromium-'));
const browser = await puppeteer.launch({
  executablePath: browserPath,
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         `--user-data-dir=${profile}`, '--force-color-profile=srgb', '--hide-scrollbars'],
});

try {
  const page = await browser.newPage();
  // BRONTEL_DEVICE_SCALE picks a denser screen, where image-set() takes the @2x files.
  const deviceScaleFactor = Number(process.env.BRONTEL_DEVICE_SCALE || 1);
  await page.setViewport({width: 800, height: 600, deviceScaleFactor});
  await page.goto('file://' + path.resolve(pagePath));
  const button = await page.$('#brontel-demo');
  const original = await button.evaluate(b => ({text: b.textContent}));
  const designSize = await button.evaluate(b => `${b.offsetWidth}x${b.offsetHeight}`);
  for (const size of [designSize, ...sizes]) {
    const [width, height] = size.split('x').map(Number);
    for (const withText of [true, false]) {
      await button.evaluate((b, w, h, t) => {
        b.style.width = `${w}px`;
        b.style.height = `${h}px`;
        b.textContent = t;
        b.disabled = false;
      }, width, height, withText ? original.text : '');
      const box = await button.boundingBox();
      const clip = {x: box.x, y: box.y, width, height};
      const shoot = state => page.screenshot({
        clip, type: 'png',
        path: path.join(outDir, `${size}_${state}_${withText ? 'text' : 'bare'}.png`),
      });
      await page.mouse.move(700, 500);
      await shoot('rest');
      await page.mouse.move(box.x + width / 2, box.y + height / 2);
      await shoot('hover');
      await page.mouse.down();
      await shoot('active');
      await page.mouse.up();
      await page.mouse.move(700, 500);
      await button.evaluate(b => { b.disabled = true; });
      await shoot('disabled');
    }
  }
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
